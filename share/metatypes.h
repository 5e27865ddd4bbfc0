#pragma once

// Registers the values that travel in queued signals between the GUI, request
// and link threads: "MessageCtl", "SendPack", "SendPack&", "CommunicationType"
// and "SendMesStr", in that order. Safe to call more than once.
void registerLinkTypes();
