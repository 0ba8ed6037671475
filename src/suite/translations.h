#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <vector>

// The program's words in the user's language. The user's UI languages are tried in
// order (QLocale::system().uiLanguages(): LANGUAGE, then LC_ALL, LC_MESSAGES, LANG);
// the first that is English or has a catalog wins. English needs no catalog: the
// texts in the code are English. With a language chosen, Qt's own catalog (standard
// buttons and dialogs) is loaded too. The translators stay installed while this
// object lives.
class Translations
{
public:
    // catalogs: the program's catalog names, compiled in as ":/i18n/<name>_<lang>.qm".
    Translations(const QStringList &catalogs, const QStringList &uiLanguages);
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // The chosen catalog's language ("de", "de_AT"), or empty for English.
    QString language() const { return m_language; }

private:
    bool install(const QString &fileName, const QString &folder);

    std::vector<std::unique_ptr<QTranslator>> m_translators;
    QString m_language;
};
