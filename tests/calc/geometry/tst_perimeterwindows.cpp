// The Perimeter and Circumference windows as a user meets them: their drawings at
// their places, Compute, Clear and Close.
#include "calc/geometry/circumferencewindow.h"
#include "calc/geometry/perimeterwindow.h"
#include "core/numbers/regionalsettings.h"
#include "shell/windowcatalog.h"
#include "suite/twips.h"
#include "support/fakeframe.h"
#include "support/messagebox.h"
#include "support/userinput.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

QRect twipsRect(int x, int y, int width, int height)
{
    return {twips(x), twips(y), twips(width), twips(height)};
}

} // namespace

class PerimeterWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void perimeterLooksAsDesigned();
    void circumferenceLooksAsDesigned();
    void computeAndClear_data();
    void computeAndClear();
    void closeButtonsCloseTheirSubwindows_data();
    void closeButtonsCloseTheirSubwindows();

private:
    std::unique_ptr<QWidget> open(const QString &name)
    {
        const WindowEntry *entry = findWindowEntry(name);
        if (!entry)
            return nullptr;
        std::unique_ptr<QWidget> window(entry->create(WindowContext{m_settings, m_frame}));
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            return nullptr;
        return window;
    }
    static void checkDrawingLabel(QWidget *window, const char *name, const QString &text, QPoint place)
    {
        auto *label = window->findChild<QLabel *>(QLatin1String(name));
        QVERIFY2(label, name);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->pos(), place);
        QCOMPARE(label->font().family(), u"Arial"_s);
        QCOMPARE(label->font().pointSizeF(), 9.75);
        QVERIFY(!label->font().bold());
    }

    RegionalSettings m_settings =
        RegionalSettings::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    FakeFrame m_frame;
};

void PerimeterWindowsTest::cleanup()
{
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);
}

void PerimeterWindowsTest::perimeterLooksAsDesigned()
{
    std::unique_ptr<QWidget> window = open(u"Form20"_s);
    QVERIFY(window);
    QCOMPARE(window->objectName(), u"Form20"_s);
    QCOMPARE(window->windowTitle(), u"Perimeter"_s);
    QCOMPARE(window->size(), QSize(twips(3795), twips(3165)));
    QWidget *rectangle = window->findChild<QWidget *>(u"Shape1"_s);
    QVERIFY(rectangle && rectangle->isVisible());
    QCOMPARE(rectangle->geometry(), twipsRect(480, 2160, 1695, 735));
    QCOMPARE(rectangle->property("lineWidth").toInt(), 2);
    checkDrawingLabel(window.get(), "Label5", u"length"_s, {twips(1200), twips(1920)});
    checkDrawingLabel(window.get(), "Label6", u"width"_s, {twips(2280), twips(2400)});
    // Entries above one another at the left, buttons in a column at the right, all above the drawing.
    const auto place = [&window](const char *name) {
        return window->findChild<QWidget *>(QLatin1String(name))->geometry();
    };
    QVERIFY(place("Text1").bottom() < place("Text2").top());
    QVERIFY(place("Text2").bottom() < place("Label3").top());
    QVERIFY(place("Command1").bottom() < place("Command3").top());
    QVERIFY(place("Command3").bottom() < place("Command2").top());
    QVERIFY(place("Command1").left() > place("Label4").right());
    QVERIFY(place("Label4").contains(place("Label3")) && place("Label4").contains(place("Text1")));
    QVERIFY(place("Label4").bottom() < rectangle->y());
    QCOMPARE(place("Text1").size(), QSize(twips(1095), twips(375)));
    QCOMPARE(place("Label3").size(), QSize(twips(1575), twips(375)));
    QCOMPARE(place("Command1").size(), QSize(twips(1095), twips(335)));
}

void PerimeterWindowsTest::circumferenceLooksAsDesigned()
{
    std::unique_ptr<QWidget> window = open(u"Form19"_s);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), u"Circumference of a Circle"_s);
    QCOMPARE(window->size(), QSize(twips(3720), twips(3120)));
    QCOMPARE(window->palette().color(QPalette::Window), QColor(192, 192, 192));
    QWidget *circle = window->findChild<QWidget *>(u"Shape1"_s);
    QVERIFY(circle && circle->isVisible());
    QCOMPARE(circle->geometry(), twipsRect(360, 1920, 1215, 975));
    QCOMPARE(circle->property("kind").toString(), u"Circle"_s);
    QWidget *radius = window->findChild<QWidget *>(u"Line1"_s);
    QVERIFY(radius && radius->isVisible());
    QCOMPARE(radius->property("start").toPoint(), QPoint(twips(960), twips(2400)));
    QCOMPARE(radius->property("end").toPoint(), QPoint(twips(1440), twips(2400)));
    // The radius runs from the circle's centre to its rim.
    QCOMPARE(radius->property("start").toPoint(), circle->geometry().center());
    QCOMPARE(radius->property("end").toPoint().x() - radius->property("start").toPoint().x(), twips(975) / 2);
    checkDrawingLabel(window.get(), "Label4", u"radius"_s, {twips(840), twips(2160)});
}

void PerimeterWindowsTest::computeAndClear_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("expected");

    const QStringList perimeterEntries = {u"Text1"_s, u"Text2"_s};
    QTest::newRow("perimeter 4 by 2.5")
        << u"Form20"_s << perimeterEntries << QStringList{u"4"_s, u"2.5"_s} << u"Label3"_s << u"13"_s;
    QTest::newRow("perimeter, only the length")
        << u"Form20"_s << perimeterEntries << QStringList{u"4"_s, u""_s} << u"Label3"_s << u"8"_s;
    QTest::newRow("perimeter, nothing typed")
        << u"Form20"_s << perimeterEntries << QStringList{u""_s, u""_s} << u"Label3"_s << u"0"_s;
    QTest::newRow("circumference radius 2")
        << u"Form19"_s << QStringList{u"Text1"_s} << QStringList{u"2"_s} << u"Label2"_s << u"12.5664"_s;
    QTest::newRow("circumference radius 10")
        << u"Form19"_s << QStringList{u"Text1"_s} << QStringList{u"10"_s} << u"Label2"_s << u"62.832"_s;
}

void PerimeterWindowsTest::computeAndClear()
{
    QFETCH(QString, window);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, texts);
    QFETCH(QString, answer);
    QFETCH(QString, expected);

    std::unique_ptr<QWidget> calculator = open(window);
    QVERIFY(calculator);
    for (qsizetype index = 0; index < entries.size(); ++index)
        typeInto(calculator.get(), qPrintable(entries.at(index)), texts.at(index));
    clickButton(calculator.get(), "Command1");
    auto *answerLabel = calculator->findChild<QLabel *>(answer);
    QCOMPARE(answerLabel->text(), expected);
    QVERIFY(!openMessageBox());

    clickButton(calculator.get(), "Command3");
    QVERIFY(answerLabel->text().isEmpty());
    for (const QString &entry : std::as_const(entries))
        QVERIFY(calculator->findChild<QLineEdit *>(entry)->text().isEmpty());
    QVERIFY(!calculator->findChild<QLabel *>(u"Label1"_s)->text().isEmpty()); // captions stay
}

void PerimeterWindowsTest::closeButtonsCloseTheirSubwindows_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("perimeter") << u"Form20"_s;
    QTest::newRow("circumference") << u"Form19"_s;
}

void PerimeterWindowsTest::closeButtonsCloseTheirSubwindows()
{
    QFETCH(QString, window);
    const WindowEntry *entry = findWindowEntry(window);
    QVERIFY(entry);
    QCOMPARE(entry->leftTwips, 1570);
    QVERIFY(!entry->topTwips);

    QMdiArea area;
    QMdiSubWindow *subWindow = area.addSubWindow(entry->create(WindowContext{m_settings, m_frame}));
    subWindow->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QMdiSubWindow> watched = subWindow;
    area.show();
    subWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    auto *close = subWindow->findChild<QPushButton *>(u"Command2"_s);
    QCOMPARE(close->text(), u"Close"_s);
    QTest::mouseClick(close, Qt::LeftButton);
    QTRY_VERIFY(watched.isNull());
}

QTEST_MAIN(PerimeterWindowsTest)
#include "tst_perimeterwindows.moc"
