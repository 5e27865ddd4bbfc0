#pragma once

#include <QString>

// The numbers of the unit's wire protocol. A request payload starts with the
// module byte (ModuleId) and, but for the heartbeat, the parameter byte
// (ParamId, or SystemCommand for the system module).

enum ModuleId : int {
    MusicModule = 1,
    MicrophoneModule = 2,
    EffectModule = 3,
    CentreModule = 4,
    SubwooferModule = 5,
    SystemModule = 6,
    SurroundModule = 7,
    MainOutModule = 8,
    HeartbeatModule = 250,
};

// Parameters of the channel modules 1 to 8. Numbers 2, 3 and 5 to 8 mean
// different things in different modules; the comment names the modules.
enum ParamId : int {
    LevelParam = 1,
    PowerOnLevelParam = 2,      // music, microphone, effect
    SubMicLevelParam = 2,       // subwoofer
    LeftMuteParam = 2,          // main out
    MaxLevelParam = 3,          // music, microphone, effect
    RightMuteParam = 3,         // main out
    EqBandParam = 4,
    LowCutParam = 5,            // music, microphone, subwoofer; the effect's reverb pair
    HighCutParam = 6,           // music, microphone, subwoofer; the effect's reverb pair
    EchoLowCutParam = 7,        // effect
    EchoHighCutParam = 8,       // effect
    MusicSendParam = 5,         // centre, surround, main out
    MicSendParam = 6,           // centre, surround, main out
    EffectSendParam = 7,        // centre, surround, main out
    MicModeParam = 7,           // microphone
    InputGainParam = 8,         // music
    DelayParam = 8,             // subwoofer
    PhaseParam = 9,
    EqResetParam = 16,
    InputSourceParam = 17,      // music
    EchoBlockParam = 33,        // effect
    ReverbBlockParam = 34,      // effect
};

// Commands of the system module, in the parameter byte.
enum SystemCommand : int {
    ConnectCommand = 1,         // 127 connects, 0 disconnects
    ReadAllCommand = 2,
    RecallCommand = 3,
    StoreCommand = 4,
    DownloadCommand = 5,
    FactoryResetCommand = 6,
    LockCommand = 7,
};

// Second payload byte of a channel EQ block, the reply to an EQ reset.
constexpr char EqBlockTag = 0x10;

// The transport kind of a serial port in a CommunicationType.
inline const QString SerialPortKind = QStringLiteral("SERIAL_PORT");
