#pragma once

#include <QList>
#include <QWidget>

class QStackedWidget;
class QTabBar;

// A tab control whose tabs stand in rows of a fixed number, each row a QTabBar of its
// own, over one stack of pages. Exactly one tab of all rows is current; its row shows
// it selected, the other rows show none.
//
// The row that holds the current tab stands next to the pages, the other rows above it.
//
// The keyboard works as on a QTabWidget: the control is one stop in the tab order (the
// rows take no focus) and shows the focus on its current tab; Left and Right there move
// through all tabs in order, Up and Down to the same place in the row before or after;
// Ctrl+Tab and Ctrl+PgDn go to the next tab, Ctrl+Shift+Tab and Ctrl+PgUp to the
// previous one, wrapping round, from anywhere in the control. To assistive tools it is
// one page tab list of all tabs (tworowtabaccessibility.h).
//
// The pages cover the whole control, under the rows, so that controls on a page are
// placed in the control's own coordinates, below the rows.
//
// It answers the calls a Designer form makes on a tab widget (addTab, indexOf,
// setTabText, setCurrentIndex), so a form can hold it as a promoted tab widget.
class TwoRowTabWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentChanged)
    Q_PROPERTY(int tabsPerRow READ tabsPerRow WRITE setTabsPerRow)

public:
    explicit TwoRowTabWidget(QWidget *parent = nullptr);

    int addTab(QWidget *page, const QString &text);
    int indexOf(const QWidget *page) const;
    void setTabText(int index, const QString &text);
    QString tabText(int index) const;
    int count() const;
    int currentIndex() const;
    QWidget *widget(int index) const;
    QWidget *currentWidget() const;

    // How many tabs a row holds; set before the tabs are added.
    int tabsPerRow() const { return m_tabsPerRow; }
    void setTabsPerRow(int count);

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    // Row 0 is the top row.
    QTabBar *row(int index) const;
    // The row that holds tab `index`, and the tab's place in it.
    QTabBar *rowOf(int index) const;
    int placeInRow(int index) const { return index % m_tabsPerRow; }

public slots:
    void setCurrentIndex(int index);

signals:
    void currentChanged(int index);

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    class Row;

    Row *addRow();
    void layOut();
    QRect paneRect() const;
    void showCurrentInRows();
    // A tab chosen in a row by the mouse, the wheel or the row's own keys.
    void chooseInRow(const Row *row, int place);
    bool stepFromRow(int key);
    void stepAround(int step);
    void updateRows();
    // Assistive tools learn which tab is selected, and which has the focus.
    void reportCurrentTab(int before, int now);
    void reportFocusedTab();

    QList<Row *> m_rows;
    QStackedWidget *m_pages;
    int m_tabsPerRow = 3;
    int m_shownIndex = -1;
    bool m_showingCurrent = false; // the rows are being brought in line with the current tab
};
