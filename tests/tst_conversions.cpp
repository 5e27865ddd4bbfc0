/*
 * Table-driven checks of AllData's static conversions between stored bytes and shown units: fader
 * position to and from gain in dB, the stored Q byte to Q, the clamps on Q, gain and frequency,
 * and the filter that keeps the number in typed text. Each test calls the functions directly, so
 * QTEST_APPLESS_MAIN runs them without a QApplication.
 */
#include "share/alldata.h"

#include <QtTest>

// Conversions between the stored bytes and the units the pages show.
class TestConversions : public QObject
{
    Q_OBJECT

private slots:
    void gainPositions_data();
    void gainPositions();
    void everyPositionSurvivesItsOwnText();
    void qBytes_data();
    void qBytes();
    void limits();
    void filterNumber_data();
    void filterNumber();
};

void TestConversions::gainPositions_data()
{
    QTest::addColumn<float>("gain");
    QTest::addColumn<int>("position");

    // The rows expect the position of the grid point at or below the gain: 1.3 and 1.3999 both
    // give 96, one below the 97 of 1.4, and -0.3 gives the 88 of -0.4.
    QTest::newRow("1.4") << 1.4f << 97;
    QTest::newRow("-0.2") << -0.2f << 89;
    QTest::newRow("-0.4") << -0.4f << 88;
    QTest::newRow("0.2") << 0.2f << 91;
    QTest::newRow("-1") << -1.0f << 85;
    QTest::newRow("18") << 18.0f << 180;
    QTest::newRow("-18") << -18.0f << 0;
    QTest::newRow("between grid, 1.3") << 1.3f << 96;
    QTest::newRow("between grid, -0.3") << -0.3f << 88;
    QTest::newRow("between grid, 1.1") << 1.1f << 95;
    QTest::newRow("between grid, -1.1") << -1.1f << 84;
    QTest::newRow("just below grid, 1.3999") << 1.3999f << 96;
    QTest::newRow("just below grid, -0.2001") << -0.2001f << 88;
    QTest::newRow("just below grid, 17.9999") << 17.9999f << 179;
}

void TestConversions::gainPositions()
{
    QFETCH(float, gain);
    QFETCH(int, position);
    QCOMPARE(AllData::gainToPos(gain), position);
}

// A displayed gain typed back as shown keeps its position.
void TestConversions::everyPositionSurvivesItsOwnText()
{
    // Because gainToPos takes the point at or below, each gain must print to one decimal without
    // landing under its own point; position 89 prints as -0.2 and reads back as 89.
    for (int p = 0; p <= 180; ++p) {
        const QString shown = QString::number(AllData::posToGain(p), 'f', 1);
        QCOMPARE(AllData::gainToPos(shown.toFloat()), p);
    }
    QCOMPARE(AllData::posToGain(0), -18.0f);
    QCOMPARE(AllData::posToGain(180), 18.0f);
    QCOMPARE(AllData::posToGain(89), -0.2f);
}

void TestConversions::qBytes_data()
{
    QTest::addColumn<float>("stored");
    QTest::addColumn<float>("q");

    // The stored byte counts tenths, held to 0.4..20: 0 and 4 both give 0.4, and 200 and 255 both
    // give 20.
    QTest::newRow("0") << 0.0f << 0.4f;
    QTest::newRow("4") << 4.0f << 0.4f;
    QTest::newRow("5") << 5.0f << 0.5f;
    QTest::newRow("199") << 199.0f << 19.9f;
    QTest::newRow("200") << 200.0f << 20.0f;
    QTest::newRow("255") << 255.0f << 20.0f;
}

void TestConversions::qBytes()
{
    QFETCH(float, stored);
    QFETCH(float, q);
    QCOMPARE(AllData::posToQ(stored), q);
}

void TestConversions::limits()
{
    // Each clamp leaves in-range values as they are and pins others to 0.4..20 for Q, -18..18 dB
    // for gain and 20..20000 Hz for frequency.
    QCOMPARE(AllData::limitQ(0.1f), 0.4f);
    QCOMPARE(AllData::limitQ(25.0f), 20.0f);
    QCOMPARE(AllData::limitQ(7.3f), 7.3f);
    QCOMPARE(AllData::limitGain(-30.0f), -18.0f);
    QCOMPARE(AllData::limitGain(18.5f), 18.0f);
    QCOMPARE(AllData::limitGain(-3.2f), -3.2f);
    QCOMPARE(AllData::limitFreq(0), 20);
    QCOMPARE(AllData::limitFreq(30000), 20000);
    QCOMPARE(AllData::limitFreq(1000), 1000);
}

void TestConversions::filterNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("number");

    // Only ASCII digits, the point and minus signs are kept: the comma in 1,5, the e of 1e3 and a
    // leading plus are dropped, while a minus inside the text stays.
    QTest::newRow("unit") << "12.5 kHz"
                          << "12.5";
    QTest::newRow("dB") << "-3dB"
                        << "-3";
    QTest::newRow("comma") << "1,5"
                           << "15";
    QTest::newRow("inner minus") << "1-2"
                                 << "1-2";
    QTest::newRow("plus sign") << "+1.5 dB"
                               << "1.5";
    QTest::newRow("exponent") << "1e3"
                              << "13";
    QTest::newRow("letters") << "abc"
                             << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("full-width digits dropped") << QString::fromUtf8("１２") << "";
}

void TestConversions::filterNumber()
{
    QFETCH(QString, text);
    QFETCH(QString, number);
    QCOMPARE(AllData::filterNumber(text), number);
}

QTEST_APPLESS_MAIN(TestConversions)
#include "tst_conversions.moc"
