#pragma once

#include <QByteArray>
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
    PowerOnLevelParam = 2, // music, microphone, effect
    SubMicLevelParam = 2,  // subwoofer
    LeftMuteParam = 2,     // main out
    MaxLevelParam = 3,     // music, microphone, effect
    RightMuteParam = 3,    // main out
    EqBandParam = 4,
    LowCutParam = 5,      // music, microphone, subwoofer; the effect's reverb pair
    HighCutParam = 6,     // music, microphone, subwoofer; the effect's reverb pair
    EchoLowCutParam = 7,  // effect
    EchoHighCutParam = 8, // effect
    MusicSendParam = 5,   // centre, surround, main out
    MicSendParam = 6,     // centre, surround, main out
    EffectSendParam = 7,  // centre, surround, main out
    MicModeParam = 7,     // microphone
    InputGainParam = 8,   // music
    DelayParam = 8,       // subwoofer
    PhaseParam = 9,
    EqResetParam = 16,
    InputSourceParam = 17, // music
    EchoBlockParam = 33,   // effect
    ReverbBlockParam = 34, // effect
};

// Commands of the system module, in the parameter byte.
enum SystemCommand : int {
    ConnectCommand = 1, // 127 connects, 0 disconnects
    ReadAllCommand = 2,
    RecallCommand = 3,
    StoreCommand = 4,
    DownloadCommand = 5,
    FactoryResetCommand = 6,
    LockCommand = 7,
};

// Second payload byte of a channel EQ block, the reply to an EQ reset.
constexpr char EqBlockTag = 0x10;

// The frame, both ways: the two sync bytes, the payload length as 16 bits
// big-endian, the payload, then the bitwise NOT of the payload's 8-bit sum.
// Positions count from the frame's first byte.
constexpr char FrameSync1 = char(0xBD);
constexpr char FrameSync2 = char(0xA5);
constexpr int FrameLengthByte = 2;                  // the high byte; the low byte follows
constexpr int FrameHeaderSize = 4;                  // sync bytes and length
constexpr int FrameModuleByte = FrameHeaderSize;    // the payload's module byte
constexpr int FrameParamByte = FrameModuleByte + 1; // its parameter byte, or a reply's sub-command
constexpr int FrameDataByte = FrameParamByte + 1;   // its first data byte
constexpr int FrameChecksumSize = 1;
// The reply pattern of a long reply (all data, recall, EQ block): the header,
// the module and the sub-command; the data and the checksum follow it.
constexpr int LongReplyPatternSize = FrameDataByte;

// The payload length the header of `frame` declares; the header must be there.
inline int framePayloadLength(const QByteArray &frame)
{
    return quint8(frame[FrameLengthByte]) * 256 + quint8(frame[FrameLengthByte + 1]);
}

// How long the link waits for a reply before writing a frame again, in ms:
// a frame of ShortFrameSize bytes, and any longer one. A shorter frame is
// not sent at all.
constexpr int ShortFrameSize = 2;
constexpr quint32 ShortFrameRewriteMs = 300;
constexpr quint32 FrameRewriteMs = 500;

// The transport kind of a serial port in a CommunicationType.
inline const QString SerialPortKind = QStringLiteral("SERIAL_PORT");

// What a transport reports through the link: a port opened or not, and a port
// error, followed by its QSerialPort::SerialPortError number.
inline const QString InitDoneStatus = QStringLiteral("INIT_DONE");
inline const QString InitErrorStatus = QStringLiteral("INIT_ERROR");
inline const QString PortErrorStatus = QStringLiteral("ERROR:");
