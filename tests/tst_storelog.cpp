/*
 * Checks the debug lines that the parameter store prints. Each line must start with "[source path]
 * [line number] " followed by the message text. Each data row names an action, the expected source
 * path and the expected lines. The test registers each line with QTest::ignoreMessage as a regular
 * expression and then performs the action. QtTest fails the case if a registered message never
 * appears and hides the ones that do.
 */
#include "share/alldata.h"
#include "share/protocol.h"
#include "support/testsupport.h"

#include <QRegularExpression>
#include <QtTest>

using TestSupport::hex;

// The parameter store's debug lines start with its source path below the
// source tree (no build machine's folders) and the line number.
class TestStoreLog : public QObject
{
    Q_OBJECT

private slots:
    void linesStartWithSourcePlace_data();
    void linesStartWithSourcePlace();
};

namespace {

// Selects which store call a data row triggers.
enum Action { BuildHeartbeat, MatchHeartbeat, MatchEqBlock, ReadDump, ReadVolumes };

} // namespace

void TestStoreLog::linesStartWithSourcePlace_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QStringList>("lines");

    // The lines are regular expressions: the doubled backslashes match literal backslashes in the
    // printed bytes.
    QTest::newRow("request builder") << int(BuildHeartbeat) << "share/requestframes"
                                     << QStringList{R"(测试心跳包数据: "\\xBD\\xA5\\x00\\x01\\xFA\\x05")"};
    QTest::newRow("reply matcher") << int(MatchHeartbeat) << "share/replymatcher"
                                   << QStringList{R"(setAnalysisFuncData "bda50001fa05" "bda50001fa05")"};
    QTest::newRow("EQ block length") << int(MatchEqBlock) << "share/replymatcher"
                                     << QStringList{R"(setAnalysisFuncData "bda500250110" "bda500250110")",
                                            R"(解析数据1 37 2)"};
    // "(00){276}" matches the hex of 276 zero bytes, and "(00){13}" matches 13.
    QTest::newRow("dump reader") << int(ReadDump) << "share/fulldump"
                                 << QStringList{R"(测试数据 "(00){276}")", R"(测试数据 "(00){13}")"};
    QTest::newRow("volume snapshot") << int(ReadVolumes) << "share/fulldump" << QStringList{R"(测试数据 "(01){9}")"};
}

void TestStoreLog::linesStartWithSourcePlace()
{
    QFETCH(int, action);
    QFETCH(QString, place);
    QFETCH(QStringList, lines);

    for (const QString &line : lines)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^\\[" + place + R"(\] \[\d+\] )" + line + "$"));

    QByteArray buffer;
    QByteArray packet;
    switch (action) {
    case BuildHeartbeat: AllData::buildSendPack(HeartbeatModule, 0, -1); break;
    case MatchHeartbeat:
        buffer = hex("BD A5 00 01 FA 05");
        // The same buffer serves as both pattern and data, so the match always runs and logs.
        AllData::setAnalysisFuncData(buffer, buffer, packet);
        break;
    case MatchEqBlock:
        buffer = hex("BD A5 00 25 01 10");
        AllData::setAnalysisFuncData(buffer, buffer, packet);
        break;
    case ReadDump:
        buffer = QByteArray(AllData::FullDumpSize, '\0');
        // An all-zero dump of the store's full size.
        AllData::unpackFullDump(buffer);
        break;
    // A volume snapshot of SystemVolumeSize bytes, each 0x01.
    case ReadVolumes: AllData::unpackSystemVolumes(QByteArray(AllData::SystemVolumeSize, '\x01')); break;
    }
}

// The store calls need no application object.
QTEST_APPLESS_MAIN(TestStoreLog)
#include "tst_storelog.moc"
