/*
 * Checks the two translation catalogues the program ships, loaded straight into two QTranslator
 * objects with no widgets involved. initTestCase loads both once. Each data function then feeds
 * rows of context and source text, and its test looks them up by calling translate directly with
 * UTF-8 bytes. The rows pin three outcomes: a translation that depends on its context, an entry
 * that gives its own source back, and a text with no entry, which translate answers with a null
 * string.
 */
#include "startup.h"

#include <QTranslator>
#include <QtTest>

// The two embedded catalogues as the translator reads them: English per
// context, the Chinese texts that differ from their source, the texts the
// Chinese catalogue repeats, and texts that have no entry at all.
class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void translatesInItsContext_data();
    void translatesInItsContext();
    void repeatsSourceInChinese_data();
    void repeatsSourceInChinese();
    void hasNoEntry_data();
    void hasNoEntry();

private:
    QTranslator m_chinese;
    QTranslator m_english;
};

void TestCatalogues::initTestCase()
{
    // If a load fails, initTestCase fails and QtTest runs none of the cases, so no row is judged
    // against an empty translator. Index 0 goes into m_chinese and index 1 into m_english.
    QVERIFY(m_chinese.load(Startup::cataloguePath(0)));
    QVERIFY(m_english.load(Startup::cataloguePath(1)));
}

void TestCatalogues::translatesInItsContext_data()
{
    // The english column picks the catalogue. The same source may appear under several contexts
    // with different expectations: "音乐低通" gives "Music LP" under QLabel but "Music Lp" under
    // MusicWindows.
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");

    const struct
    {
        bool english;
        const char *context;
        const char *source;
        const char *expected;
    } rows[] = {
        {true, "QLabel", "音乐", "MUSIC"},
        {true, "QLabel", "设备(&E)", "Device(&E)"},
        {true, "QLabel", "打开", "ON"},
        {true, "QLabel", "音量设置", "Setting Vol"},
        {true, "QLabel", "版本：", "Version:"},
        {true, "QLabel", "提示", "Hint"},
        {true, "QLabel", "恢复出厂设置 ？", "Restore Factory Setting ?"},
        {true, "QLabel", "打开数据", "打开数据"},
        {true, "QLabel", "保存数据", "Save Data"},
        {true, "QLabel", "EQ-直通", "EQ-BYPASS"},
        {true, "QLabel", "音乐低通", "Music LP"},
        {true, "QLabel", "回声湿声音量", "Echo Wet Vol"},
        {true, "QLabel", "回声高通", "Echo-HP:"},
        {true, "QLabel", "混响低通:", "REV-LP:"},
        {true, "QLabel", "超低低切：", "Sub HP:"},
        {true, "QLabel", "麦克风高通", "Mic HP:"},
        {true, "QLabel", "麦克风派送音量", "To Mic Vol:"},
        {true, "QLabel", "派送到效果音量：", "To Eff Vol:"},
        {true, "MainWindow", "设备(&E)", "Device(&E)"},
        {true, "MainWindow", "帮助(&A)", "About(&A)"},
        {true, "MainWindow", "打开数据", "打开数据"},
        {true, "MainWindow", "保存数据", "Save Data"},
        {true, "HomeWindow", "主输出", "MAIN"},
        {true, "HomeWindow", "超低", "SUB"},
        {true, "SystemWindows", "恢复出厂设置", "Restore Factory"},
        {true, "SystemWindows", "效果开机音量:", "Eff Init Vol:"},
        {true, "MusicWindows", "Loudne", "Loudne"},
        {true, "MusicWindows", "音乐低通", "Music Lp"},
        {true, "MusicWindows", "音乐输入增益：", "Music Input Gain:"},
        {true, "MicroPhoneWindows", "MIC FBE 模式：", "MIC FBE Mode:"},
        {true, "MicroPhoneWindows", "麦克风高通", "Mic HP"},
        {true, "EffectWindows", "回声次数", "Echo Rep"},
        {true, "EffectWindows", "混响回声速度", "Rev Echo Speed"},
        {true, "EffectWindows", "Q值：", "Q:"},
        {true, "CenterWindows", "音乐音量：", "MusicVol:"},
        {true, "CenterWindows", "效果音量：", "EFFVol:"},
        {true, "SubwooferWindows", "超低音量：", "Sub Vol:"},
        {true, "SubwooferWindows", "延时：", "Delay:"},
        {true, "SurroundWindows", "麦克风派送音量", "To Mic Vol:"},
        {true, "SurroundWindows", "音乐派送音量", "To Mus Vol:"},
        {true, "SurroundWindows", "相位", "Phase"},
        {true, "MainOutWindows", "音乐派送音量", "To Mus Vol:"},
        {true, "MainOutWindows", "左静音", "Left Mute"},
        // Every Chinese text that differs from its source.
        {false, "QLabel", "回声低通", "回声低通："},
        {false, "QLabel", "回声高通", "回声高通："},
        {false, "QLabel", "麦克风低通", "麦克风低通："},
        {false, "QLabel", "麦克风高通", "麦克风高通："},
        {false, "QLabel", "麦克风派送音量", "麦克风派送音量："},
        {false, "QLabel", "音乐派送音量", "音乐派送音量:"},
        {false, "QLabel", "超低低切：", "超低高通："},
        {false, "QLabel", "超低高切：", "超低低通："},
        {false, "QLabel", "MIC FBX 模式：", "MIC FBE 模式："},
        {false, "MainOutWindows", "麦克风派送音量", "麦克风派送音量："},
        {false, "MainOutWindows", "音乐派送音量", "音乐派送音量:"},
        {false, "SurroundWindows", "麦克风派送音量", "麦克风派送音量："},
        {false, "SurroundWindows", "音乐派送音量", "音乐派送音量:"},
    };
    // Row names join the language tag, context and source, so a failing row reads like "en QLabel
    // 打开数据". Each string is decoded from UTF-8 because the literals are written in UTF-8.
    for (const auto &row : rows)
        QTest::addRow("%s %s %s", row.english ? "en" : "ch", row.context, row.source)
            << row.english << QString::fromUtf8(row.context) << QString::fromUtf8(row.source)
            << QString::fromUtf8(row.expected);
}

void TestCatalogues::translatesInItsContext()
{
    QFETCH(bool, english);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, expected);
    const QTranslator &catalogue = english ? m_english : m_chinese;
    // translate takes C strings, so context and source are turned back into UTF-8. Each temporary
    // QByteArray lives until the end of the full expression, which keeps constData valid during
    // the call. A missing entry returns a null QString, and the comparison then fails.
    QCOMPARE(catalogue.translate(context.toUtf8().constData(), source.toUtf8().constData()), expected);
}

void TestCatalogues::repeatsSourceInChinese_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");

    const char *const rows[][2] = {
        {"QLabel", "增益："},
        {"QLabel", "效果派送音量："},
        {"QLabel", "设备(&E)"},
        {"MainWindow", "保存数据"},
        {"HomeWindow", "音乐"},
        {"SystemWindows", "音量管理"},
        {"MusicWindows", "Loudne"},
        {"MicroPhoneWindows", "MIC FBE 模式："},
        {"EffectWindows", "混响延时"},
        {"CenterWindows", "麦克风音量："},
        {"SubwooferWindows", "延时："},
        {"SurroundWindows", "相位"},
        {"MainOutWindows", "右静音"},
    };
    // Each row is a context and source for which the Chinese catalogue must hold an entry equal to
    // the source. For example, MusicWindows "Loudne" is also mapped to itself by the English
    // catalogue.
    for (const auto &row : rows)
        QTest::addRow("%s %s", row[0], row[1]) << QString::fromUtf8(row[0]) << QString::fromUtf8(row[1]);
}

// The entry exists (a missing one translates to a null text) and gives the
// source back.
void TestCatalogues::repeatsSourceInChinese()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    const QString text = m_chinese.translate(context.toUtf8().constData(), source.toUtf8().constData());
    // A null text means there is no entry. Checking it first separates a missing entry from one
    // with different wording.
    QVERIFY(!text.isNull());
    QCOMPARE(text, source);
}

void TestCatalogues::hasNoEntry_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");

    // Entries match on exact text and context. "音乐派送音量" has an entry under SurroundWindows, but
    // the same text with a trailing "：" has none. "麦克风低通" has a Chinese entry under QLabel but
    // none under MicroPhoneWindows.
    const char *const rows[][2] = {
        {"QLabel", "Korvel-3"},
        {"QLabel", "Lumeris  Audio"},
        {"QLabel", "关于"},
        {"QLabel", "PC"},
        {"QLabel", "静音"},
        {"QLabel", "夜间"},
        {"MainWindow", "Velmora Files(*.vl)"},
        {"HomeWindow", "音乐："},
        {"HomeWindow", "Form"},
        {"SystemWindows", "面板锁"},
        {"MusicWindows", "BGM"},
        {"MicroPhoneWindows", "麦克风低通"},
        {"EffectWindows", "回声A次数"},
        {"CenterWindows", "中置音量："},
        {"SubwooferWindows", "高通："},
        {"SubwooferWindows", "P"},
        {"SurroundWindows", "音乐派送音量："},
        {"MainOutWindows", "主输出音量"},
        {"MainOutWindows", "均衡器开关"},
    };
    for (const auto &row : rows)
        QTest::addRow("%s %s", row[0], row[1]) << QString::fromUtf8(row[0]) << QString::fromUtf8(row[1]);
}

// Texts without an entry show as written in either language.
void TestCatalogues::hasNoEntry()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    // The strings are encoded once and kept in named arrays, so both lookups use the same bytes
    // and the pointers stay valid across both calls.
    const QByteArray c = context.toUtf8();
    const QByteArray s = source.toUtf8();
    QVERIFY(m_chinese.translate(c.constData(), s.constData()).isNull());
    QVERIFY(m_english.translate(c.constData(), s.constData()).isNull());
}

// The test creates no widgets, so a QCoreApplication is enough for QTranslator.
QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
