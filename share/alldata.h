#pragma once

#include "share/communicationtype.h"
#include "share/paramblock.h"
#include "share/sendpack.h"

#include <QByteArray>
#include <QString>

// The parameter store: the one parameter image, the statics the shell shares
// between its windows, the request builder, the reply matcher, the full dump,
// the value conversions and the settings file. Static members only; the GUI
// thread alone touches the image. The reply matcher is the exception: it
// runs on the link thread and uses nothing but its arguments. The image and
// the statics are defined in alldata.cpp, each concern in a file of its own
// (named below).
class AllData
{
public:
    AllData() = delete;

    static constexpr int FullDumpSize = 276;
    static constexpr int SystemVolumeSize = 9;

    static ParamBlock param;
    static CommunicationType device;
    static QString version;
    static QString modelName;
    static QString releaseDate;
    static bool handshakeArmed;
    static bool factoryResetPending;
    static qint32 skin;
    static qint32 language;
    static QByteArray fileData;

    // Request frames; the unit's replies are framed the same way (requestframes.cpp).
    static QByteArray buildFrame(const QByteArray &payload);
    static SendPack buildSendPack(int module, int param, int index);
    static QByteArray buildPayload(int module, int param, int index);

    // Reply matcher, of the link's AnalysisFunc shape (replymatcher.cpp).
    static bool setAnalysisFuncData(QByteArray reply, QByteArray &buffer, QByteArray &packet);

    // Full parameter dump and the input-level snapshot kept across a mode-file
    // load (fulldump.cpp).
    static QByteArray packFullDump();
    static void unpackFullDump(QByteArray &data);
    // Reads a mode file into the image, then writes the kept input levels
    // (a packSystemVolumes snapshot) back and keeps the current mode. A file
    // that is not exactly one dump long is refused and changes nothing.
    static bool loadModeFile(const QByteArray &file, const QByteArray &keptVolumes);
    static QByteArray packSystemVolumes();
    static void unpackSystemVolumes(QByteArray data);

    // Value conversions and limits (conversions.cpp).
    static float posToGain(int p);
    static int gainToPos(float g);
    static float posToQ(float q);
    static float limitQ(float q);
    static float limitGain(float g);
    static int limitFreq(int f);
    static QString filterNumber(const QString &text);

    // Settings file ("./translations/user.ini", group "config"; settingsfile.cpp).
    static bool readConfig(const QString &file, const QString &key, QString &value);
    static bool writeConfig(const QString &file, const QString &key, const QString &value);
};
