#pragma once

#include <QList>
#include <QString>

// The frame's menu bar as data: every top-level menu in order with its entries, each
// with its caption, objectName and the command behind it. The frame builds its menus
// from this table and connects each command once.
namespace framemenus
{

enum class Command {
    None,       // a separator
    OpenWindow, // opens the window named by `window`
    ToggleStatusBar,
    Exit,
    Currency,
    Cascade,
    TileHorizontal,
    TileVertical,
    CloseAll,
    ArrangeIcons,
    Online,
    About,
};

struct Entry {
    QString objectName;
    QString caption; // "-" for a separator
    Command command = Command::None;
    QString window = {}; // for OpenWindow
};

struct Menu {
    QString objectName;
    QString caption; // empty for the four blank entries: narrow gaps that do nothing
    QList<Entry> entries;
};

const QList<Menu> &menuBar();

// A caption of the table in the user's language.
QString shownCaption(const QString &caption);

} // namespace framemenus
