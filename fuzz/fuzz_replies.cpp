// Feeds arbitrary bytes to the reply matcher, with every reply pattern the
// store builds and with an empty one, and to the full-dump reader.
#include "share/alldata.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>

namespace {

QList<QByteArray> replyPatterns()
{
    QList<QByteArray> patterns{QByteArray()};
    const int modules[] = {1, 2, 3, 4, 5, 6, 7, 8, 250};
    for (int module : modules) {
        for (int param = 0; param <= 34; ++param)
            patterns.append(AllData::buildSendPack(module, param, 1).reply);
    }
    return patterns;
}

void quietLog(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool quiet = (qInstallMessageHandler(quietLog), true);
    static const QList<QByteArray> patterns = replyPatterns();
    Q_UNUSED(quiet);

    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
    for (const QByteArray &reply : patterns) {
        QByteArray buffer = input;
        // Run the matcher the way the link does: until it takes nothing more.
        for (int round = 0; round < 64; ++round) {
            QByteArray packet;
            const int before = buffer.size();
            if (!AllData::setAnalysisFuncData(reply, buffer, packet) || buffer.size() == before)
                break;
        }
    }
    QByteArray dump = input;
    AllData::unpackFullDump(dump);
    return 0;
}
