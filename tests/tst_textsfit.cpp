#include "Chart/chartview.h"
#include "Show/homewindow.h"
#include "Show/systemwindows.h"
#include "mainwindow.h"
#include "share/alldata.h"
#include "startup.h"
#include "support/startedshell.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPicture>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <algorithm>

// Every page the program shows, in both languages, reads well: every text
// is whole (the advance of each visible widget's text fits the area the
// widget draws it in, no other widget covers it and no parent's edge cuts it,
// and the chart's handle names fit their boxes), the rows of each column line
// up, and no two visible sibling widgets overlap. The shell starts as main()
// starts it (fonts, catalogue, window), and each field shows its longest
// text: the sliders at their tops, five-digit frequencies.
class TestTextsFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pageHolds_data();
    void pageHolds();

private:
    QStringList faultsOn(const QString &page, int language, int check);
    static void fillWidestValues();

    QScopedPointer<StartedShell> m_shell;
    ShellFixture *f = nullptr;
};

namespace {

// QLineEdit keeps this many pixels clear on each side of its text inside the
// style's contents and the text margins, and one pixel more for the cursor;
// a text that needs more is scrolled and loses its first characters.
constexpr int LineEditSideMargin = 2;
constexpr int LineEditCursorWidth = 1;

// The home page's channel pages in the order of their tabs.
const QStringList ChannelPages{"music", "microphone", "effect", "centre", "subwoofer", "surround", "main out"};

// Collects the texts of one page that are not shown whole, each as a line
// naming the widget, its text and what cuts it.
class FitCheck
{
public:
    explicit FitCheck(const QWidget *root)
        : m_root(root)
    {
    }

    // A text the style draws into `area` with QStyle::drawItemText: the
    // painter cuts it when its lines are wider than the area, or when there
    // are several and they are taller. One line taller than the area loses
    // nothing, its glyphs sit well inside their line height.
    void text(const QWidget *w, const QString &text, const QRect &area, int flags)
    {
        const QFontMetricsF metrics(w->font());
        const QRectF drawn = metrics.boundingRect(QRectF(area), flags, text);
        const bool severalLines = drawn.height() > 1.5 * metrics.lineSpacing();
        if (drawn.width() > area.width() || (severalLines && drawn.height() > area.height()))
            tooSmall(w, text, drawn.size(), area.size());
        else
            checkUncovered(w, text, drawn.toAlignedRect() & area);
    }

    // One line `need` pixels wide, placed in `room` by `alignment`.
    void line(const QWidget *w, const QString &text, int need, const QRect &room, Qt::Alignment alignment)
    {
        if (need > room.width())
            tooSmall(w, text, QSizeF(need, 0), QSize(room.width(), 0));
        else
            checkUncovered(w, text,
                QStyle::alignedRect(w->layoutDirection(), alignment & Qt::AlignHorizontal_Mask,
                    QSize(need, room.height()), room));
    }

    // A text of `need` pixels the widget paints itself into `room` pixels.
    void painted(const QWidget *w, const QString &text, qreal need, qreal room)
    {
        if (need > room)
            tooSmall(w, text, QSizeF(need, 0), QSize(qFloor(room), 0));
    }

    QStringList misfits() const { return m_misfits; }

private:
    void tooSmall(const QWidget *w, const QString &text, QSizeF need, QSize room)
    {
        report(w, text,
            QStringLiteral("needs %1x%2, has %3x%4")
                .arg(qCeil(need.width()))
                .arg(qCeil(need.height()))
                .arg(room.width())
                .arg(room.height()));
    }

    // The middle line of the drawn text stays inside the edges of the
    // widget's ancestors up to the root and under no widget stacked above
    // the widget or an ancestor (a squeezed layout overlaps them).
    void checkUncovered(const QWidget *w, const QString &text, const QRect &drawn)
    {
        QRect span(drawn.left(), drawn.center().y(), drawn.width(), 1);
        for (const QWidget *level = w; level != m_root; level = level->parentWidget()) {
            const QWidget *parent = level->parentWidget();
            span.translate(level->pos());
            if (!parent->rect().contains(span))
                return report(w, text, QStringLiteral("cut by the edge of ") + parent->objectName());
            const QObjectList &siblings = parent->children();
            for (int i = siblings.indexOf(const_cast<QWidget *>(level)) + 1; i < siblings.size(); ++i) {
                const auto *above = qobject_cast<const QWidget *>(siblings.at(i));
                if (above && above->isVisible() && !above->isWindow() && above->geometry().intersects(span))
                    return report(w, text, QStringLiteral("covered by ") + above->objectName());
            }
        }
    }

    void report(const QWidget *w, const QString &text, const QString &what)
    {
        m_misfits.append(QStringLiteral("%1 %2 \"%3\": %4")
                             .arg(QLatin1String(w->metaObject()->className()), w->objectName(), text, what));
    }

    const QWidget *m_root;
    QStringList m_misfits;
};

// The label's text area as QLabel lays it out: contents, margin and indent.
QRect labelArea(const QLabel *label)
{
    const int margin = label->margin();
    QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth())
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (align & Qt::AlignLeft)
            area.setLeft(area.left() + indent);
        if (align & Qt::AlignRight)
            area.setRight(area.right() - indent);
    }
    return area;
}

void checkLabel(FitCheck &check, const QLabel *label)
{
    if (label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull() || label->movie()
        || !label->picture(Qt::ReturnByValue).isNull())
        return;
    check.text(label, label->text(), labelArea(label),
        int(QStyle::visualAlignment(label->layoutDirection(), label->alignment()))
            | (label->buddy() ? Qt::TextShowMnemonic : 0) | (label->wordWrap() ? Qt::TextWordWrap : 0));
}

void checkLineEdit(FitCheck &check, const QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).marginsRemoved(edit->textMargins());
    const QString text = edit->displayText();
    if (text.isEmpty())
        return;
    const int need = QFontMetrics(edit->font()).horizontalAdvance(text) + LineEditCursorWidth;
    check.line(edit, text, need, contents.adjusted(LineEditSideMargin, 0, -LineEditSideMargin, 0), edit->alignment());
}

void checkToolButton(FitCheck &check, const QToolButton *button)
{
    const bool hasIcon = !button->icon().isNull();
    if (button->text().isEmpty() || (hasIcon && button->toolButtonStyle() == Qt::ToolButtonIconOnly))
        return;
    QStyleOptionToolButton option;
    option.initFrom(button);
    option.subControls = QStyle::SC_ToolButton;
    const QStyle *style = button->style();
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    QRect area = style->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, button)
                     .adjusted(frame, frame, -frame, -frame);
    if (hasIcon && button->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
        area.setLeft(area.left() + button->iconSize().width() + 4);
    check.text(button, button->text(), area, Qt::AlignCenter | Qt::TextShowMnemonic);
}

// Push buttons, check boxes and radio buttons: the style's contents rectangle.
void checkButton(FitCheck &check, const QAbstractButton *button)
{
    if (button->text().isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(button))
        contents = QStyle::SE_RadioButtonContents;
    else if (static_cast<const QPushButton *>(button)->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    QRect area = button->style()->subElementRect(contents, &option, button);
    if (!button->icon().isNull())
        area.setLeft(area.left() + button->iconSize().width() + 4);
    check.text(button, button->text(), area, Qt::AlignCenter | Qt::TextShowMnemonic);
}

// A closed combo box shows any of its items in its field.
void checkComboBox(FitCheck &check, const QComboBox *combo)
{
    if (combo->isEditable())
        return; // its line edit is checked on its own
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.frame = combo->hasFrame();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
        combo);
    for (int i = 0; i < combo->count(); ++i)
        check.text(combo, combo->itemText(i), field.adjusted(1, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter);
}

void checkTabBar(FitCheck &check, const QTabBar *bar)
{
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i))
            continue;
        QStyleOptionTab option;
        option.initFrom(bar);
        option.rect = bar->tabRect(i);
        option.shape = bar->shape();
        option.text = bar->tabText(i);
        option.documentMode = bar->documentMode();
        if (i == bar->currentIndex())
            option.state |= QStyle::State_Selected;
        const QRect area = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
        check.text(bar, bar->tabText(i), area, Qt::AlignCenter | Qt::TextShowMnemonic);
    }
}

void checkChart(FitCheck &check, const Chartview *chart)
{
    const QFontMetricsF metrics(chart->markerFont());
    const QRectF box = Chartview::handleNameBox(QPointF());
    for (const QString &name : {QStringLiteral("HPF"), QStringLiteral("LPF")})
        check.painted(chart, name, metrics.boundingRect(box, Qt::AlignCenter, name).width(), box.width());
}

// Every slider of the page at its top, which gives the fields beside them
// their longest texts.
void raiseSliders(QWidget *page)
{
    for (QAbstractSlider *slider : page->findChildren<QAbstractSlider *>())
        slider->setValue(slider->maximum());
}

// The widget is one of `skipped` or lies under one of them.
bool isUnderAny(const QWidget *w, const QList<QWidget *> &skipped)
{
    return std::any_of(skipped.begin(), skipped.end(), [w](const QWidget *s) { return s->isAncestorOf(w); });
}

// Every visible text under root, leaving out the widgets under `skipped`.
QStringList misfitsUnder(QWidget *root, const QList<QWidget *> &skipped = {})
{
    raiseSliders(root);
    FitCheck check(root);
    for (const QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(root) || isUnderAny(w, skipped))
            continue;
        if (auto *label = qobject_cast<const QLabel *>(w))
            checkLabel(check, label);
        else if (auto *edit = qobject_cast<const QLineEdit *>(w))
            checkLineEdit(check, edit);
        else if (auto *tool = qobject_cast<const QToolButton *>(w))
            checkToolButton(check, tool);
        else if (auto *button = qobject_cast<const QAbstractButton *>(w))
            checkButton(check, button);
        else if (auto *combo = qobject_cast<const QComboBox *>(w))
            checkComboBox(check, combo);
        else if (auto *bar = qobject_cast<const QTabBar *>(w))
            checkTabBar(check, bar);
        else if (auto *chart = qobject_cast<const Chartview *>(w))
            checkChart(check, chart);
    }
    return check.misfits();
}

// What one row of the page table checks.
enum Check { TextsWhole, ColumnsAligned, NoOverlap };
const char *const CheckNames[] = {"texts whole", "columns aligned", "no overlap"};

// One row of a column of rows: the caption strip, the caption and the value
// field it holds, and the slider under it.
struct ColumnRow
{
    const char *strip;
    const char *caption;
    const char *field;
    const char *slider;
};

// A column of rows on a channel page, the rows its page hides included (the
// check passes them over). Its strips are as wide as its sliders but on the
// music page, whose cut strips fill their grid cell: 184 pixels over sliders
// of 180.
struct Column
{
    const char *page;
    const char *name;
    int stripOverSlider;
    QVector<ColumnRow> rows;
};

const QVector<Column> Columns{
    {"music", "cut rows", 4,
        {{"widget_3", "label_Lcut", "lineEdit_LCut", "horizontalSlider_Lcut"},
            {"widget_6", "label_Hcut", "lineEdit_HCut", "horizontalSlider_Hcut"}}},
    {"microphone", "cut rows", 0,
        {{"widget_2", "label_Lcut", "lineEdit_LCut", "horizontalSlider_Lcut"},
            {"widget_5", "label_Hcut", "lineEdit_HCut", "horizontalSlider_Hcut"}}},
    {"effect", "echo parameter rows", 0,
        {{"widget_17", "label_Echo_A_Rep_N", "lineEdit_Echo_A_Rep_V", "H_Slider_Echo_A_Rep"},
            {"widget_18", "label_Echo_A_Dly_N", "lineEdit_Echo_A_Dly_V", "H_Slider_Echo_A_Dly"},
            {"widget_19", "label_Echo_A_Vol_N", "lineEdit_Echo_A_Vol_V", "H_Slider_Echo_A_Vol"},
            {"widget_20", "label_Echo_B_Vol_N", "lineEdit_Echo_B_Vol_V", "H_Slider_Echo_B_Vol"},
            {"widget_21", "label_Echo_B_HCut_N", "lineEdit_Echo_B_HCut_V", "H_Slider_Echo_B_HCut"}}},
    {"effect", "echo cut rows", 0,
        {{"widget_15", "label_Echo_LCut_N", "lineEdit_Echo_LCut_V", "H_Slider_Echo_LCut"},
            {"widget_16", "label_Echo_HCut_N", "lineEdit_Echo_HCut_V", "H_Slider_Echo_HCut"}}},
    {"effect", "reverb parameter rows", 0,
        {{"widget_2", "label_Echo_Rep_N", "lineEdit_Echo_Rep_V", "H_Slider_Echo_Rep"},
            {"widget_5", "label_Echo_Vol_N", "lineEdit_Echo_Vol_V", "H_Slider_Echo_Vol"},
            {"widget_29", "label_Rev_Delay", "lineEdit_Rev_Delay", "H_Slider_Rev_Delay"},
            {"widget_3", "label_Echo_Dly_N", "lineEdit_Echo_Dly_V", "H_Slider_Echo_Dly"},
            {"widget_7", "label_Rev_1_Time_N", "lineEdit_Rev_1_Time_V", "H_Slider_Rev_1_Time"}}},
    {"effect", "reverb cut and type rows", 0,
        {{"widget_13", "label_Rev_LCut_N", "lineEdit_Rev_LCut_V", "H_Slider_Rev_LCut"},
            {"widget_14", "label_Rev_HCut_N", "lineEdit_Rev_HCut_V", "H_Slider_Rev_HCut"},
            {"widget_27", "label_Rev_Speed", "lineEdit_Rev_Speed", "H_Slider_Rev_Speed"},
            {"widget_28", "label_Rev_Vol_2", "lineEdit_Rev_Vol", "H_Slider_Rev_Vol_2"},
            {"widget_6", "label_Rev_Vol_N", "lineEdit_Rev_Vol_V", "H_Slider_Rev_Vol"}}},
    {"centre", "level rows", 0,
        {{"widget_7", "label_Cen", "lineEdit_Cen", "horizontalSlider_Cen"},
            {"widget_2", "label_CenToMus", "lineEdit_CenToMus", "horizontalSlider_CenToMus"},
            {"widget_3", "label_CenToMic", "lineEdit_CenToMic", "horizontalSlider_CenToMic"},
            {"widget_6", "label_CenToEff", "lineEdit_CenToEff", "horizontalSlider_CenToEff"}}},
    {"subwoofer", "level rows", 0,
        {{"widget_2", "label_SubVol", "lineEdit_SubVol", "horizontalSlider_SubVol"},
            {"widget_3", "label_MicVol", "lineEdit_MicVol", "horizontalSlider_MicVol"},
            {"widget_5", "label_Lcut", "lineEdit_Lcut", "horizontalSlider_Lcut"},
            {"widget_6", "label_Hcut", "lineEdit_Hcut", "horizontalSlider_Hcut"},
            {"widget_10", "label_Delay", "lineEdit_Delay", "horizontalSlider_Delay"}}},
    {"surround", "level rows", 0,
        {{"widget_9", "label_SurVol", "lineEdit_SurVol", "horizontalSlider_SurVol"},
            {"widget_2", "label_Main", "lineEdit_Main", "horizontalSlider_Main"},
            {"widget_5", "label_MusVol", "lineEdit_MusVol", "horizontalSlider_MusVol"},
            {"widget_8", "label_MicVol", "lineEdit_MicVol", "horizontalSlider_MicVol"}}},
    {"main out", "level rows", 0,
        {{"widget_2", "label_Main", "lineEdit_Main", "horizontalSlider_Main"},
            {"widget_5", "label_MusVol", "lineEdit_MusVol", "horizontalSlider_MusVol"},
            {"widget_8", "label_MicVol", "lineEdit_MicVol", "horizontalSlider_MicVol"},
            {"widget_9", "label_EffVol", "lineEdit_EffVol", "horizontalSlider_EffVol"}}},
};

bool hasColumns(const QString &page)
{
    return std::any_of(Columns.begin(), Columns.end(),
        [&page](const Column &c) { return page == QLatin1String(c.page); });
}

// Where a shown row's widgets sit on the page: the caption's left edge, the
// field's right edge (one past its last pixel) and the strip's and slider's
// widths.
struct RowGeometry
{
    QString caption;
    int captionX;
    int fieldRight;
    int stripWidth;
    int sliderWidth;
};

// The shown rows of a column share the first shown row's caption x, field
// right edge and strip width, and each strip is as wide as its slider (plus
// the column's known excess).
QStringList misalignedRows(const QWidget *page, const Column &column)
{
    const QString columnName = QLatin1String(column.name);
    QStringList faults;
    QVector<RowGeometry> shown;
    for (const ColumnRow &row : column.rows) {
        const auto *strip = page->findChild<QWidget *>(QLatin1String(row.strip));
        const auto *caption = strip ? strip->findChild<QWidget *>(QLatin1String(row.caption)) : nullptr;
        const auto *field = strip ? strip->findChild<QWidget *>(QLatin1String(row.field)) : nullptr;
        const auto *slider = page->findChild<QWidget *>(QLatin1String(row.slider));
        if (!caption || !field || !slider)
            faults.append(QStringLiteral("%1: no row %2").arg(columnName, QLatin1String(row.strip)));
        else if (strip->isVisibleTo(page))
            shown.append({QLatin1String(row.caption), caption->mapTo(page, QPoint()).x(),
                field->mapTo(page, QPoint(field->width(), 0)).x(), strip->width(), slider->width()});
    }
    for (const RowGeometry &row : shown) {
        if (row.stripWidth != row.sliderWidth + column.stripOverSlider)
            faults.append(QStringLiteral("%1: the strip of %2 is %3 wide over a slider of %4")
                              .arg(columnName, row.caption)
                              .arg(row.stripWidth)
                              .arg(row.sliderWidth));
        const auto differs = [&](const char *what, int value, int firstValue) {
            if (value != firstValue)
                faults.append(QStringLiteral("%1: %2 of %3 is %4, of %5 %6")
                                  .arg(columnName, QLatin1String(what), row.caption)
                                  .arg(value)
                                  .arg(shown.first().caption)
                                  .arg(firstValue));
        };
        differs("caption x", row.captionX, shown.first().captionX);
        differs("field right edge", row.fieldRight, shown.first().fieldRight);
        differs("strip width", row.stripWidth, shown.first().stripWidth);
    }
    return faults;
}

QStringList misalignedColumns(const QString &pageName, const QWidget *page)
{
    QStringList faults;
    for (const Column &column : Columns) {
        if (pageName == QLatin1String(column.page))
            faults += misalignedRows(page, column);
    }
    return faults;
}

// Every pair of visible sibling widgets under root that share pixels,
// leaving out the widgets under `skipped`.
QStringList overlapsUnder(const QWidget *root, const QList<QWidget *> &skipped)
{
    QStringList faults;
    QList<const QWidget *> parents{root};
    for (const QWidget *w : root->findChildren<QWidget *>())
        parents.append(w);
    for (const QWidget *parent : parents) {
        if (!parent->isVisibleTo(root) || isUnderAny(parent, skipped))
            continue;
        QList<const QWidget *> shown;
        for (const QObject *child : parent->children()) {
            const auto *w = qobject_cast<const QWidget *>(child);
            if (w && !w->isWindow() && w->isVisibleTo(root))
                shown.append(w);
        }
        for (int i = 0; i < shown.size(); ++i) {
            for (int j = i + 1; j < shown.size(); ++j) {
                const QRect shared = shown[i]->geometry() & shown[j]->geometry();
                if (!shared.isEmpty())
                    faults.append(QStringLiteral("%1 and %2 in %3 share %4x%5 pixels")
                                      .arg(shown[i]->objectName(), shown[j]->objectName(), parent->objectName())
                                      .arg(shared.width())
                                      .arg(shared.height()));
            }
        }
    }
    return faults;
}

// The faults that `check` finds under root, the page named `page`.
QStringList faultsUnder(int check, const QString &page, QWidget *root, const QList<QWidget *> &skipped = {})
{
    switch (check) {
    case ColumnsAligned: return misalignedColumns(page, root);
    case NoOverlap: return overlapsUnder(root, skipped);
    default: return misfitsUnder(root, skipped);
    }
}

} // namespace

void TestTextsFit::initTestCase()
{
    Startup::substituteFonts();
    Startup::setApplicationFont();
}

void TestTextsFit::init()
{
    m_shell.reset(new StartedShell);
    QVERIFY(m_shell->isReady());
    f = &m_shell->fixture();
    fillWidestValues();
    Startup::placeWindow(&f->window());
    f->window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f->window()));
}

void TestTextsFit::cleanup()
{
    f = nullptr;
    m_shell.reset();
}

// The fields without a slider at their longest texts: five-digit
// frequencies and Q 19.9.
void TestTextsFit::fillWidestValues()
{
    for (ChannelRecord &rec : AllData::param.channel) {
        std::fill(std::begin(rec.freq), std::end(rec.freq), 20000);
        std::fill(std::begin(rec.q), std::end(rec.q), quint8(199));
    }
}

void TestTextsFit::pageHolds_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("check");
    const QStringList pages = QStringList{"home", "volume settings", "about"} + ChannelPages
        + QStringList{"effect, reverb group"};
    for (int language = 0; language < 2; ++language) {
        for (const QString &page : pages) {
            for (int check : {TextsWhole, ColumnsAligned, NoOverlap}) {
                if (check == ColumnsAligned && !hasColumns(page))
                    continue;
                QTest::addRow("%s, %s, %s", qPrintable(page), language ? "English" : "Chinese", CheckNames[check])
                    << page << language << check;
            }
        }
    }
}

void TestTextsFit::pageHolds()
{
    QFETCH(QString, page);
    QFETCH(int, language);
    QFETCH(int, check);
    const QStringList faults = faultsOn(page, language, check);
    QVERIFY2(faults.isEmpty(), qPrintable(QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
}

// Switches the language through its menu item, opens the page as a user does
// and checks it.
QStringList TestTextsFit::faultsOn(const QString &page, int language, int check)
{
    MainWindow &window = f->window();
    if (language == 1) {
        f->menuItem(3, 1)->trigger();
        QCoreApplication::sendPostedEvents();
    }
    auto *home = window.findChild<HomeWindow *>();
    auto *tabs = home->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QList<QWidget *> pages;
    for (int i = 0; i < tabs->count(); ++i)
        pages.append(tabs->widget(i));

    if (page == QLatin1String("home"))
        return faultsUnder(check, page, home, pages);
    if (page == QLatin1String("volume settings")) {
        f->menuItem(4, 1)->trigger();
        QCoreApplication::processEvents();
        return faultsUnder(check, page, window.findChild<SystemWindows *>());
    }
    if (page == QLatin1String("about")) {
        QStringList faults{QStringLiteral("the About box never showed")};
        QTimer::singleShot(0, this, [&faults, &page, check] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box)
                return;
            faults = faultsUnder(check, page, box);
            box->close();
        });
        window.menuBar()->actions().at(5)->trigger();
        return faults;
    }
    // The effect page shows the echo group until a reverb field is pressed.
    const bool reverb = page.endsWith(QLatin1String("reverb group"));
    const int tab = ChannelPages.indexOf(reverb ? QStringLiteral("effect") : page);
    if (tab < 0)
        return {QStringLiteral("no page ") + page};
    tabs->setCurrentIndex(tab);
    QCoreApplication::processEvents();
    if (reverb)
        QTest::mouseClick(tabs->widget(tab)->findChild<QWidget *>(QStringLiteral("lineEdit_f5")), Qt::LeftButton, {},
            QPoint(2, 2));
    return faultsUnder(check, page, tabs->widget(tab));
}

QTEST_MAIN(TestTextsFit)
#include "tst_textsfit.moc"
