/*
 * Tests DSlider, the fader widget: each wheel event moves it one step whatever the delta, wheel
 * events never reach its parent, a press reaches both the fader and its parent, and the scale
 * drawn from its public tickValues and tickLabels appears only on a vertical fader with ticks on
 * both sides. The helpers build a fader shaped like a gain fader, 0..180, under a parent that
 * counts the events it receives.
 */
#include "widgets/dslider.h"

#include <QtTest>

#include <limits>

namespace {

// Counts the wheel and press events that reach it from its child.
class CountingParent : public QWidget
{
public:
    // Stay zero unless an event propagates from the child fader.
    int wheels = 0;
    int presses = 0;

protected:
    void wheelEvent(QWheelEvent *) override { ++wheels; }
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

void wheel(QWidget *widget, QPoint angleDelta)
{
    // Sent straight to the widget with no pixel delta, at (25, 80) in its own coordinates, so only
    // angleDelta decides the movement.
    QWheelEvent event(QPointF(25, 80), widget->mapToGlobal(QPoint(25, 80)), QPoint(), angleDelta, Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

DSlider *gainFader(QWidget *parent)
{
    auto *fader = new DSlider(parent);
    fader->setOrientation(Qt::Vertical);
    fader->setRange(0, 180);
    fader->setFixedSize(50, 160);
    fader->setTickPosition(QSlider::TicksBothSides);
    return fader;
}

} // namespace

// The fader: wheel steps, press propagation and the drawn scale.
class TstDSlider : public QObject
{
    Q_OBJECT

private slots:
    void wheelMovesOneStepPerEvent_data();
    void wheelMovesOneStepPerEvent();
    void pressReachesFaderAndParent();
    void scaleDrawnOnlyBesideVerticalBothSides_data();
    void scaleDrawnOnlyBesideVerticalBothSides();
};

void TstDSlider::wheelMovesOneStepPerEvent_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<QPoint>>("deltas");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("changes");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    constexpr int lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    // 120 units is one notch; the rows expect one step per event whether the delta is 960 or 24,
    // none past the end of the range, none for a horizontal delta, and no overflow at the int
    // limits.
    QTest::newRow("one notch up") << 90 << QList<QPoint>{{0, 120}} << 91 << 1 << 0 << 180;
    QTest::newRow("one notch down") << 90 << QList<QPoint>{{0, -120}} << 89 << 1 << 0 << 180;
    QTest::newRow("large delta") << 90 << QList<QPoint>{{0, 960}} << 91 << 1 << 0 << 180;
    QTest::newRow("five small events") << 90 << QList<QPoint>{{0, 24}, {0, 24}, {0, 24}, {0, 24}, {0, 24}} << 95 << 5
                                       << 0 << 180;
    QTest::newRow("at the maximum") << 180 << QList<QPoint>{{0, 120}} << 180 << 0 << 0 << 180;
    QTest::newRow("horizontal wheel") << 90 << QList<QPoint>{{120, 0}} << 90 << 0 << 0 << 180;
    QTest::newRow("at the largest int") << highest << QList<QPoint>{{0, 120}} << highest << 0 << 0 << highest;
    QTest::newRow("at the smallest int") << lowest << QList<QPoint>{{0, -120}} << lowest << 0 << lowest << 0;
}

void TstDSlider::wheelMovesOneStepPerEvent()
{
    QFETCH(int, start);
    QFETCH(QList<QPoint>, deltas);
    QFETCH(int, end);
    QFETCH(int, changes);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    CountingParent parent;
    DSlider *fader = gainFader(&parent);
    // setRange before setValue, so the start value lies inside the row's range.
    fader->setRange(minimum, maximum);
    fader->setValue(start);
    QSignalSpy spy(fader, &QSlider::valueChanged);
    for (const QPoint &delta : deltas)
        wheel(fader, delta);
    QCOMPARE(fader->value(), end);
    QCOMPARE(spy.count(), changes);
    // The fader keeps every wheel event, even one that moves nothing.
    QCOMPARE(parent.wheels, 0);
}

void TstDSlider::pressReachesFaderAndParent()
{
    CountingParent parent;
    DSlider *fader = gainFader(&parent);
    parent.resize(100, 200);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    fader->setValue(0);
    QSignalSpy pressed(fader, &QSlider::sliderPressed);
    // Near the top of a vertical fader whose value is 0, so the press either moves the value or at
    // least starts a press on the fader.
    QTest::mousePress(fader, Qt::LeftButton, Qt::NoModifier, QPoint(25, 10));
    QCOMPARE(parent.presses, 1);
    QVERIFY(fader->value() != 0 || pressed.count() == 1);
    // Pairs the press with its release so the fader does not stay pressed.
    QTest::mouseRelease(fader, Qt::LeftButton, Qt::NoModifier, QPoint(25, 10));
}

void TstDSlider::scaleDrawnOnlyBesideVerticalBothSides_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QSlider::TickPosition>("ticks");
    QTest::addColumn<int>("labels");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("vertical, both sides") << Qt::Vertical << QSlider::TicksBothSides << 7 << true;
    QTest::newRow("fewer labels than marks") << Qt::Vertical << QSlider::TicksBothSides << 3 << true;
    QTest::newRow("one side") << Qt::Vertical << QSlider::TicksLeft << 7 << false;
    QTest::newRow("horizontal") << Qt::Horizontal << QSlider::TicksBothSides << 7 << false;
}

void TstDSlider::scaleDrawnOnlyBesideVerticalBothSides()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QSlider::TickPosition, ticks);
    QFETCH(int, labels);
    QFETCH(bool, drawn);
    QWidget parent;
    DSlider *fader = gainFader(&parent);
    fader->setOrientation(orientation);
    fader->setTickPosition(ticks);
    fader->setValue(90);
    // The fader drawn without scale data, for comparison.
    const QImage plain = fader->grab().toImage();

    fader->tickValues = {180, 150, 120, 90, 60, 30, 0};
    const QStringList texts = {"18", "12", "6", "0", "-6", "-12", "-18"};
    // Only the first labels entries of the seven marks get texts; three labels still change the
    // image.
    fader->tickLabels = texts.mid(0, labels).toVector();
    const QImage scaled = fader->grab().toImage();
    QCOMPARE(scaled != plain, drawn);
}

QTEST_MAIN(TstDSlider)
#include "tst_dslider.moc"
