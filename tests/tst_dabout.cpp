/*
 * Checks the about dialog: the constructor puts the caller's text and title on a label named
 * textBrowser with automatic text format, under the given owner, and the static showAbout runs it
 * modally until Escape closes it.
 */
#include "Show/dabout.h"

#include <QLabel>
#include <QTimer>
#include <QtTest>

class TestDAbout : public QObject
{
    Q_OBJECT

private slots:
    void showsCallersTextAndTitle();
    void showAboutIsModalAndEndsOnEscape();
};

void TestDAbout::showsCallersTextAndTitle()
{
    const QString text = QStringLiteral("版本：V1.0.1\n\n型号：Cantavox \n\n日期：2023.8.15");
    QWidget owner;
    DAbout about(&owner, text, QStringLiteral("关于"));

    QCOMPARE(about.windowTitle(), QStringLiteral("关于"));
    auto *label = about.findChild<QLabel *>(QStringLiteral("textBrowser"));
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->textFormat(), Qt::AutoText);
    QCOMPARE(about.parentWidget(), &owner);
    QVERIFY(!(about.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(about.font().pointSize(), 12);

    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // The layout grows the small form to the label's text.
    QVERIFY(about.width() > 90);
    QVERIFY(about.height() > 34);
}

void TestDAbout::showAboutIsModalAndEndsOnEscape()
{
    QWidget owner;
    owner.show();
    QString seenTitle;
    QString seenText;
    bool wasModal = false;
    // showAbout blocks in its own event loop, so this zero-delay timer fires once the dialog is
    // up; it records what the active modal widget shows and then presses Escape so that showAbout
    // returns.
    QTimer::singleShot(0, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        wasModal = modal->isModal();
        seenTitle = modal->windowTitle();
        seenText = modal->findChild<QLabel *>(QStringLiteral("textBrowser"))->text();
        QTest::keyClick(modal, Qt::Key_Escape);
    });

    DAbout::showAbout(&owner, QStringLiteral("Version:V1.0.1"), QStringLiteral("关于"));

    QVERIFY(wasModal);
    QCOMPARE(seenTitle, QStringLiteral("关于"));
    QCOMPARE(seenText, QStringLiteral("Version:V1.0.1"));
    // No DAbout is left among the owner's children once showAbout has returned.
    QVERIFY(!owner.findChild<DAbout *>());
}

QTEST_MAIN(TestDAbout)
#include "tst_dabout.moc"
