/*
 * Checks SwitchButton from the outside: setChecked never emits checkedChanged, while each mouse
 * press or double click emits it once with the new state. The knob's motion is judged by pixels,
 * comparing a grab of a pressed switch with a grab of an identical switch shown already checked.
 * The first grab must differ and a later one must match. shownSwitch builds each switch with the
 * same texts and size, so two switches of one width can only differ in the knob.
 */
#include "widgets/switchbutton.h"

#include <QtTest>

#include <memory>

namespace {

// Returns null when the window never gets exposed, so every caller must QVERIFY the pointer before
// using it.
std::unique_ptr<SwitchButton> shownSwitch(int width, bool checked = false)
{
    auto button = std::make_unique<SwitchButton>();
    button->setText("0", "180");
    button->setChecked(checked);
    button->setFixedSize(width, 30);
    button->show();
    if (!QTest::qWaitForWindowExposed(button.get()))
        return nullptr;
    return button;
}

} // namespace

// The on/off switch: who emits, and the knob's glide.
class TstSwitchButton : public QObject
{
    Q_OBJECT

private slots:
    void setCheckedEmitsNothing();
    void pressEmitsNewStateOnce();
    void glideEndsOnTheOnEnd_data();
    void glideEndsOnTheOnEnd();
    void setCheckedGlidesOnlyAfterChangeBug();
};

void TstSwitchButton::setCheckedEmitsNothing()
{
    SwitchButton button;
    QSignalSpy spy(&button, &SwitchButton::checkedChanged);
    button.setChecked(true);
    button.setChecked(true);
    // ChangeBug between the calls still leaves the spy at zero, so it does not make setChecked
    // emit.
    button.ChangeBug();
    button.setChecked(false);
    QVERIFY(!button.isChecked());
    QCOMPARE(spy.count(), 0);
}

void TstSwitchButton::pressEmitsNewStateOnce()
{
    auto button = shownSwitch(60);
    QVERIFY(button);
    QSignalSpy spy(button.get(), &SwitchButton::checkedChanged);
    QTest::mouseClick(button.get(), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);

    // A double click arrives as a press and a double-click event: two toggles.
    spy.clear();
    QTest::mouseClick(button.get(), Qt::LeftButton);
    QTest::mouseDClick(button.get(), Qt::LeftButton);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toBool(), false);
    QCOMPARE(spy.at(1).at(0).toBool(), true);
    QVERIFY(button->isChecked());
}

void TstSwitchButton::glideEndsOnTheOnEnd_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("60 px") << 60;
    // A width under 50 pixels must still let the knob reach the same on-end image.
    QTest::newRow("narrower than 50 px") << 30;
}

// A switch shown in the on state has its knob on the on end; a pressed one
// must glide there and stop.
void TstSwitchButton::glideEndsOnTheOnEnd()
{
    QFETCH(int, width);
    auto reference = shownSwitch(width, true);
    auto button = shownSwitch(width);
    QVERIFY(reference && button);
    const QImage on = reference->grab().toImage();
    QTest::mouseClick(button.get(), Qt::LeftButton);
    // Right after the click the knob must not yet be at the on end, which tells a glide from a
    // jump.
    QVERIFY(button->grab().toImage() != on);
    // Polls the grab for up to 3000 ms until it matches the checked reference.
    QTRY_COMPARE_WITH_TIMEOUT(button->grab().toImage(), on, 3000);
}

void TstSwitchButton::setCheckedGlidesOnlyAfterChangeBug()
{
    auto reference = shownSwitch(60, true);
    auto button = shownSwitch(60);
    QVERIFY(reference && button);
    const QImage on = reference->grab().toImage();

    button->setChecked(true);
    // After 300 ms the image must still differ from the on image, so setChecked alone does not
    // bring the knob to the on end.
    QTest::qWait(300);
    QVERIFY(button->grab().toImage() != on);

    button->setChecked(false);
    // Only after ChangeBug must a setChecked(true) from off end on the on-end image.
    button->ChangeBug();
    button->setChecked(true);
    QTRY_COMPARE_WITH_TIMEOUT(button->grab().toImage(), on, 3000);
}

QTEST_MAIN(TstSwitchButton)
#include "tst_switchbutton.moc"
