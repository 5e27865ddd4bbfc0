#include "mainwindow.h"
#include "share/alldata.h"
#include "support/linkharness.h"
#include "support/messageboxwatcher.h"
#include "support/shellfixture.h"
#include "support/simulatedunit.h"
#include "support/testsupport.h"

#include <QAction>
#include <QTimer>
#include <QtTest>

using TestSupport::hex;

// The factory restore end to end: the question, the reset, the read-back a
// second later and its message, and what is left when the unit never answers.
class TestFactoryRestore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void restoresAndReadsTheFactorySettingsBack();
    void sendsNothingOnNo();
    void refusesWhileNotConnected();
    void forgetsAResetThatTimesOut();
    void forgetsAResetOnAPortSwitch();
    void doesNotReadBackAfterADisconnect();

private:
    QAction *restoreAction() const { return f->action("恢复出厂设置(&R)"); }

    QScopedPointer<ShellFixture> f;
};

void TestFactoryRestore::init()
{
    f.reset(new ShellFixture);
}

void TestFactoryRestore::cleanup()
{
    f.reset();
}

void TestFactoryRestore::restoresAndReadsTheFactorySettingsBack()
{
    QByteArray factory(AllData::FullDumpSize, char(0x0A));
    factory[AllData::FullDumpSize - 3] = 0;
    f->unit().setFactoryDump(factory);
    QVERIFY(f->connectAndSync());
    const int synced = f->unit().frameCount();
    const int replied = f->unit().replies().size();
    const QString title = f->window().windowTitle();

    f->boxes().setAnswer(QMessageBox::Yes);
    restoreAction()->trigger();
    QCOMPARE(f->boxes().seen().last().title, QString());
    QCOMPARE(f->boxes().seen().last().text, QString("恢复出厂设置 ？"));
    QVERIFY(AllData::factoryResetPending);

    f->boxes().setAnswer(QMessageBox::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(f->boxes().texts().last(), QString("恢复出厂成功！"), 5000);
    QCOMPARE(f->boxes().seen().last().title, QString("提示"));
    const QList<SimulatedUnit::Frame> frames = f->unit().frames();
    QVERIFY(frames.size() >= synced + 2);
    QCOMPARE(frames.at(synced).bytes, hex("BD A5 00 02 06 06 F3"));
    QCOMPARE(frames.at(synced + 1).bytes, hex("BD A5 00 02 06 02 F7"));
    // The read-back waits a second after the acknowledgement, timed from when
    // the unit had sent it: the program received it later, and the transport
    // pauses 50 ms before it hands on what it read.
    const SimulatedUnit::Frame acknowledged = f->unit().replies().value(replied);
    QCOMPARE(acknowledged.bytes, hex("BD A5 00 02 06 06 F3"));
    const qint64 waitedMs = (frames.at(synced + 1).timeNs - acknowledged.timeNs) / 1000000;
    QVERIFY2(waitedMs >= 1040, qPrintable(QString::number(waitedMs)));
    QCOMPARE(AllData::packFullDump(), factory);
    QVERIFY(!AllData::factoryResetPending);
    QVERIFY(f->heartTimer()->isActive());
    QCOMPARE(f->window().windowTitle(), title);
    QVERIFY(!f->boxes().texts().mid(1).contains("设备连接完成！"));
}

void TestFactoryRestore::sendsNothingOnNo()
{
    QVERIFY(f->connectAndSync());
    const int synced = f->unit().frameCount();
    f->boxes().setAnswer(QMessageBox::No);
    restoreAction()->trigger();
    QCOMPARE(f->boxes().texts().last(), QString("恢复出厂设置 ？"));
    QVERIFY(!AllData::factoryResetPending);
    LinkHarness::flush();
    QCOMPARE(f->unit().frameCount(), synced);
}

void TestFactoryRestore::refusesWhileNotConnected()
{
    restoreAction()->trigger();
    QCOMPARE(f->boxes().texts(), QStringList{"网络未连接!"});
    QCOMPARE(f->boxes().seen().first().title, QString("Lumeris  Audio"));
    QVERIFY(!AllData::factoryResetPending);
    LinkHarness::flush();
    QCOMPARE(f->unit().frameCount(), 0);
}

void TestFactoryRestore::forgetsAResetThatTimesOut()
{
    QVERIFY(f->connectAndSync());
    f->unit().setSilent(true);
    f->boxes().setAnswer(QMessageBox::Yes);
    restoreAction()->trigger();
    f->boxes().setAnswer(QMessageBox::Ok);
    QTRY_VERIFY_WITH_TIMEOUT(f->boxes().texts().contains("连接超时"), 10000);
    QVERIFY(!AllData::factoryResetPending);

    // The next connection is an ordinary one, with its heartbeat.
    f->unit().setSilent(false);
    QVERIFY(f->connectAndSync());
    QVERIFY(!f->boxes().texts().contains("恢复出厂成功！"));
    QVERIFY(f->heartTimer()->isActive());
}

void TestFactoryRestore::forgetsAResetOnAPortSwitch()
{
    SimulatedUnit second;
    QVERIFY(second.isOpen());
    second.setDump(ShellFixture::patternedDump());
    ShellFixture::usePorts({f->unit().portEntry(), second.portEntry()});
    QVERIFY(f->connectAndSync());

    // The reset is asked and the adapter pulled before the unit answers; the
    // next candidate's read-all is an ordinary connection, not the read-back.
    f->unit().setSilent(true);
    f->boxes().setAnswer(QMessageBox::Yes);
    restoreAction()->trigger();
    f->boxes().setAnswer(QMessageBox::Ok);
    QVERIFY(AllData::factoryResetPending);
    f->unit().vanish();

    QTRY_COMPARE_WITH_TIMEOUT(f->boxes().texts().count("设备连接完成！"), 2, 10000);
    QCOMPARE(AllData::device.address, second.portName());
    QVERIFY(!AllData::factoryResetPending);
    QVERIFY(!f->boxes().texts().contains("恢复出厂成功！"));
    QVERIFY(f->heartTimer()->isActive());
}

void TestFactoryRestore::doesNotReadBackAfterADisconnect()
{
    QVERIFY(f->connectAndSync());
    const int synced = f->unit().frameCount();
    const int replied = f->unit().replies().size();
    f->boxes().setAnswer(QMessageBox::Yes);
    restoreAction()->trigger();
    f->boxes().setAnswer(QMessageBox::Ok);
    QTRY_VERIFY(f->unit().replies().size() > replied);

    // Disconnect within the second before the read-back, late enough that
    // the read-back would come while the link is still recorded.
    QTest::qWait(650);
    f->action("断开(&D)")->trigger();
    // The read-back's timer started once the acknowledgement had arrived,
    // after the unit had sent it; it cannot have run yet if this is sooner
    // than a second after that.
    const qint64 sinceAcknowledgedMs = (SimulatedUnit::clockNs() - f->unit().replies().at(replied).timeNs) / 1000000;
    if (sinceAcknowledgedMs >= 1000)
        QSKIP("this thread came too late to disconnect before the read-back");
    QTRY_COMPARE_WITH_TIMEOUT(f->boxes().texts().last(), QString("连接已断开！"), 3000);
    LinkHarness::flush();
    QCoreApplication::sendPostedEvents();

    QCOMPARE(ShellFixture::framesFrom(f->unit(), synced),
        (QList<QByteArray>{hex("BD A5 00 02 06 06 F3"), hex("BD A5 00 03 06 01 00 F8")}));
    QCOMPARE(f->boxes().texts().count("设备连接完成！"), 1);
    QVERIFY(!f->boxes().texts().contains("恢复出厂成功！"));
    QVERIFY(!f->heartTimer()->isActive());
    QVERIFY(!AllData::handshakeArmed);
    QVERIFY(AllData::device.type.isEmpty());
}

QTEST_MAIN(TestFactoryRestore)
#include "tst_factoryrestore.moc"
