// Every window of the suite in each translated language: no caption's text is wider
// (or, wrapped, taller) than the control that shows it. CTest runs this once at 1× and once
// at 2× (QT_SCALE_FACTOR=2), where fonts are hinted at other pixel sizes.
#include "core/numbers/regionalsettings.h"
#include "exchange/exchangewindow.h"
#include "exchange/rateeditdialog.h"
#include "exchange/shippedrates.h"
#include "extras/calculatorextras.h"
#include "shell/windowcatalog.h"
#include "suite/fonts.h"
#include "suite/translations.h"
#include "support/fakeframe.h"
#include "tools/aboutbox.h"
#include "tools/tapewindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

const QLocale germany(QLocale::German, QLocale::Germany);

// A button's caption as drawn: without the mnemonic's "&".
QString shownText(QString text)
{
    // The escaped "&&" is protected with a control character while the single mnemonic '&' is
    // removed, then turned back into one '&': "Save && &Exit" becomes "Save & Exit".
    text.replace(u"&&"_s, u"\x01"_s);
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// Where a control's caption does not fit: "name: text (needs w×h, has w×h)".
QString clipping(const QWidget *control, const QString &text, QSize needed, QSize room)
{
    return u"%1: \"%2\" needs %3×%4, has %5×%6"_s.arg(control->objectName(), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

QStringList labelClipping(const QLabel *label)
{
    const QString text = label->text();
    // Rich text is not measured with these font metrics, so such labels are skipped, as are empty
    // ones.
    if (text.isEmpty() || label->textFormat() == Qt::RichText || Qt::mightBeRichText(text))
        return {};
    // The room is the contents rectangle shrunk by the margin on each side. A positive indent is
    // added to the margin on every side; a zero or negative indent adds nothing.
    int margin = label->margin();
    if (label->indent() > 0)
        margin += label->indent();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    // The box has the room's width and 100000 pixels of height, so wrapped text can grow downward
    // freely and its height shows how many lines it needs. One pixel of slack each way allows for
    // rounding.
    const QRect needed =
        label->fontMetrics().boundingRect(QRect(room.topLeft(), QSize(room.width(), 100000)), flags, text);
    if (needed.width() <= room.width() + 1 && needed.height() <= room.height() + 1)
        return {};
    return {clipping(label, text, needed.size(), room.size())};
}

QStringList buttonClipping(QAbstractButton *button)
{
    const QString text = shownText(button->text());
    if (text.isEmpty())
        return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    // Radio buttons and check boxes take their room from the style's contents sub-element. A push
    // button may use its whole rectangle less 1 pixel on each side. Any other kind of button is
    // not checked.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<QRadioButton *>(button))
        contents = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<QCheckBox *>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (!qobject_cast<QPushButton *>(button))
        return {}; // tool buttons size themselves
    // A push button's label may use all of the button inside its frame; a radio or check
    // box's, what the indicator leaves.
    QRect room = contents == QStyle::SE_PushButtonContents
                     ? button->rect().adjusted(1, 1, -1, -1)
                     : button->style()->subElementRect(contents, &option, button);
    // An icon takes its actual width plus 4 pixels out of the room.
    if (!button->icon().isNull())
        room.setWidth(room.width() - button->icon().actualSize(button->iconSize()).width() - 4);
    // The text is measured with '&' treated as a mnemonic, so the '&' itself adds no width. Height
    // gets 2 pixels of slack; width gets none.
    const QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    if (needed.width() <= room.width() && needed.height() <= room.height() + 2)
        return {};
    return {clipping(button, text, needed, room.size())};
}

QStringList tabClipping(const QTabBar *tabs)
{
    QStringList found;
    for (int i = 0; i < tabs->count(); ++i) {
        const QString text = shownText(tabs->tabText(i));
        const int needed = tabs->fontMetrics().horizontalAdvance(text);
        // A tab's room is its rectangle less the style's horizontal tab spacing. Only width is
        // compared.
        const int room =
            tabs->tabRect(i).width() - tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
        if (needed > room)
            found << u"%1 tab %2: \"%3\" needs %4, has %5"_s.arg(tabs->objectName())
                         .arg(i)
                         .arg(text)
                         .arg(needed)
                         .arg(room);
    }
    return found;
}

QStringList clippedCaptions(QWidget *window)
{
    QStringList found;
    // This walks all descendants, not only the direct children. The first matching cast decides
    // how a control is checked, so no control is counted twice.
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        if (auto *label = qobject_cast<QLabel *>(control))
            found << labelClipping(label);
        else if (auto *button = qobject_cast<QAbstractButton *>(control))
            found << buttonClipping(button);
        else if (auto *tabs = qobject_cast<QTabBar *>(control))
            found << tabClipping(tabs);
        else if (auto *group = qobject_cast<QGroupBox *>(control)) {
            const int needed = group->fontMetrics().horizontalAdvance(shownText(group->title()));
            // A group box title may use the box's width less 16 pixels.
            if (needed > group->width() - 16)
                found << clipping(group, group->title(), QSize(needed, 0), QSize(group->width() - 16, 0));
        }
    }
    return found;
}

} // namespace

class CaptionWidthsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dataDir.isValid());
        // Substitutes are registered before every window is given MS Sans Serif at 9 points as the
        // application font.
        registerFontSubstitutes();
        QApplication::setFont(QFont(u"MS Sans Serif"_s, 9));
    }

    // One row for each pair of language and window: every catalog window plus the four that create
    // builds by name.
    void captionsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        QStringList windows;
        for (const WindowEntry &entry : windowCatalog())
            windows << entry.name;
        windows << u"frmAbout"_s << u"Tape"_s << u"Exchange"_s << u"dlgEditRate"_s;
        // Every language the suite has a catalog for. The English captions are the forms'
        // own and stay as they are.
        QStringList languages;
        const QStringList catalogs = QDir(u":/i18n"_s).entryList({u"quorvi_*.qm"_s});
        for (const QString &catalog : catalogs)
            languages << catalog.mid(7).chopped(3);
        for (const QString &language : languages) {
            for (const QString &window : windows)
                QTest::addRow("%s, %s", qPrintable(window), qPrintable(language)) << language << window;
        }
    }

    void captionsFit()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);

        // The quorvi and exchange catalogs for the row's language are loaded before the window is
        // created, so its captions come out translated.
        const Translations translations({u"quorvi"_s, u"exchange"_s}, {language});
        // Every row uses German regional settings, so only the language changes from row to row.
        const RegionalSettings settings = RegionalSettings::fromLocale(germany);
        std::unique_ptr<QWidget> shown = create(window, settings);
        QVERIFY(shown);
        // The window is shown and exposed before anything is measured, so that layouts have given
        // each control its final size.
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        // For looking at them: QUORVI_WINDOW_PICTURES=<folder> keeps a picture of each.
        if (const QString folder = qEnvironmentVariable("QUORVI_WINDOW_PICTURES"); !folder.isEmpty())
            shown->grab().save(QDir(folder).filePath(u"%1-%2.png"_s.arg(window, language)));
        const QStringList clipped = clippedCaptions(shown.get());
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u"\n"_s)));
    }

private:
    // Catalog windows are created from their entry, with the fake frame. The other four are built
    // directly with what each one needs. An unknown name gives null, and the test fails on that.
    std::unique_ptr<QWidget> create(const QString &name, const RegionalSettings &settings)
    {
        if (const WindowEntry *entry = findWindowEntry(name))
            return std::unique_ptr<QWidget>(entry->create({settings, m_frame}));
        if (name == u"frmAbout")
            return std::make_unique<AboutBox>(nullptr, MachineStore(m_dataDir.filePath(u"machine.ini"_s)));
        if (name == u"Tape") {
            // The extras are kept in a member and not in a local, so they outlast this call while
            // the tape window is shown.
            m_extras = std::make_unique<CalculatorExtras>(settings, ExtraSettings{}, QString(), nullptr);
            return std::make_unique<TapeWindow>(*m_extras, [](const TapeRecord &) {});
        }
        if (name == u"Exchange")
            return std::make_unique<ExchangeWindow>(
                ExchangeSetup{settings, germany, m_dataDir.filePath(u"rates.json"_s)});
        if (name == u"dlgEditRate")
            return std::make_unique<RateEditDialog>(std::get<RateTable>(shippedRates()), u"USD"_s, settings);
        return nullptr;
    }

    // Holds machine.ini and rates.json for the about box and the exchange window, inside a
    // temporary folder.
    QTemporaryDir m_dataDir;
    FakeFrame m_frame;
    std::unique_ptr<CalculatorExtras> m_extras;
};

QTEST_MAIN(CaptionWidthsTest)
#include "tst_captionwidths.moc"
