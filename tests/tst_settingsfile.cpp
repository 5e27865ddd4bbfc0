/*
 * Tests AllData::readConfig and AllData::writeConfig, which read and write one key in the INI
 * group "config". init gives each case a new temporary directory, and path() names files inside
 * it, so no file survives into the next case. A missing file, a missing key, a directory or a file
 * of binary noise all read as success with an empty value. An empty file name or key fails and
 * creates nothing.
 */
#include "share/alldata.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The INI settings file, group "config".
class TestSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void missingFileReadsEmpty();
    void missingKeyReadsEmpty();
    void nonNumericValueIsReadAsText();
    void writeCreatesFileAndReadsBack();
    void emptyNameOrKeyFails();
    void unreadableFileReadsAsMissing();

private:
    // Builds a file path inside the current case's temporary directory.
    QString path(const char *name) const { return m_dir->filePath(QString::fromLatin1(name)); }
    // Replaced in each init; the old directory is removed along with its files.
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestSettingsFile::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void TestSettingsFile::missingFileReadsEmpty()
{
    // The value starts non-empty, so the test proves that readConfig clears its output instead of
    // leaving it alone.
    QString value = QStringLiteral("stale");
    QVERIFY(AllData::readConfig(path("user.ini"), QStringLiteral("language"), value));
    QVERIFY(value.isEmpty());
    // A read must not create the file.
    QVERIFY(!QFile::exists(path("user.ini")));
}

void TestSettingsFile::missingKeyReadsEmpty()
{
    QVERIFY(AllData::writeConfig(path("user.ini"), QStringLiteral("SKIN"), QStringLiteral("02")));
    QString value = QStringLiteral("stale");
    QVERIFY(AllData::readConfig(path("user.ini"), QStringLiteral("language"), value));
    QVERIFY(value.isEmpty());
}

void TestSettingsFile::nonNumericValueIsReadAsText()
{
    QFile file(path("user.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file is written by hand, so the raw text is read back as it stands, with no numeric
    // conversion.
    file.write("[config]\nlanguage=abc\n");
    file.close();
    QString value;
    QVERIFY(AllData::readConfig(path("user.ini"), QStringLiteral("language"), value));
    QCOMPARE(value, QStringLiteral("abc"));
}

void TestSettingsFile::writeCreatesFileAndReadsBack()
{
    QVERIFY(AllData::writeConfig(path("user.ini"), QStringLiteral("language"), QStringLiteral("1")));
    QFile file(path("user.ini"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // writeConfig writes the "config" group header and a key=value line.
    QVERIFY(text.contains("[config]"));
    QVERIFY(text.contains("language=1"));

    QString value;
    QVERIFY(AllData::readConfig(path("user.ini"), QStringLiteral("language"), value));
    QCOMPARE(value, QStringLiteral("1"));
}

void TestSettingsFile::emptyNameOrKeyFails()
{
    QString value = QStringLiteral("stale");
    QVERIFY(!AllData::readConfig(path("user.ini"), QString(), value));
    // A failed read still clears the output value.
    QVERIFY(value.isEmpty());
    QVERIFY(!AllData::readConfig(QString(), QStringLiteral("language"), value));
    QVERIFY(!AllData::writeConfig(path("user.ini"), QString(), QStringLiteral("1")));
    QVERIFY(!AllData::writeConfig(QString(), QStringLiteral("language"), QStringLiteral("1")));
    // Neither failed write creates the file.
    QVERIFY(!QFile::exists(path("user.ini")));
}

void TestSettingsFile::unreadableFileReadsAsMissing()
{
    // A directory where the file should be, and a file of binary noise.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("dir.ini")));
    // The directory bearing the file's name reads like a missing file, not like a failure.
    QString value = QStringLiteral("stale");
    QVERIFY(AllData::readConfig(path("dir.ini"), QStringLiteral("language"), value));
    QVERIFY(value.isEmpty());

    QFile noise(path("noise.ini"));
    QVERIFY(noise.open(QIODevice::WriteOnly));
    // Arbitrary bytes that do not form the key also read as an empty value.
    noise.write(QByteArray::fromHex("00ff5b636f6e6669670a3d0102"));
    noise.close();
    QVERIFY(AllData::readConfig(path("noise.ini"), QStringLiteral("language"), value));
    QVERIFY(value.isEmpty());
}

// No application object is needed for these file calls.
QTEST_APPLESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
