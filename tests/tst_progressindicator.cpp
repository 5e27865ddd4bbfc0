/*
 * Drives the busy indicator by hand. Timer events sent straight to it step its angle, grabbed
 * images show whether it paints, and changes of delay show when it runs.
 */
#include "widgets/qprogressindicator.h"

#include <QtTest>

// The busy indicator's turning and its painting while stopped.
class TstProgressIndicator : public QObject
{
    Q_OBJECT

private slots:
    void twelveTicksMakeOneTurn();
    void stoppedIndicatorPaintsNothing();
    void delayChangeKeepsItRunning();
};

void TstProgressIndicator::twelveTicksMakeOneTurn()
{
    QProgressIndicator indicator;
    indicator.startAnimation();
    QVERIFY(indicator.isAnimated());
    // A timer event of id 0 sent directly still turns it 30 degrees, so the twelfth tick gives 360
    // % 360 = 0.
    for (int tick = 1; tick <= 12; ++tick) {
        QTimerEvent event(0);
        QCoreApplication::sendEvent(&indicator, &event);
        QCOMPARE(indicator.currentAngle(), tick * 30 % 360);
    }
    indicator.stopAnimation();
    QVERIFY(!indicator.isAnimated());
}

void TstProgressIndicator::stoppedIndicatorPaintsNothing()
{
    QProgressIndicator indicator;
    indicator.resize(100, 100);
    const QImage blank = indicator.grab().toImage();
    // Text alone does not make a stopped indicator draw; running does, and so does
    // setDisplayedWhenStopped(true) once it is stopped.
    indicator.setText("busy");
    QCOMPARE(indicator.grab().toImage(), blank);

    indicator.startAnimation();
    QVERIFY(indicator.grab().toImage() != blank);
    indicator.stopAnimation();
    indicator.setDisplayedWhenStopped(true);
    QVERIFY(indicator.grab().toImage() != blank);
}

void TstProgressIndicator::delayChangeKeepsItRunning()
{
    QProgressIndicator indicator;
    indicator.setAnimationDelay(100);
    QVERIFY(!indicator.isAnimated());
    QCOMPARE(indicator.animationDelay(), 100);
    indicator.startAnimation();
    indicator.setAnimationDelay(10);
    QVERIFY(indicator.isAnimated());
    QTRY_VERIFY(indicator.currentAngle() != 0);

    // A new delay while running keeps it running, but a negative delay stops it, and
    // startAnimation then does not start it.
    indicator.setAnimationDelay(-5);
    QVERIFY(!indicator.isAnimated());
    indicator.startAnimation();
    QVERIFY(!indicator.isAnimated());
}

QTEST_MAIN(TstProgressIndicator)
#include "tst_progressindicator.moc"
