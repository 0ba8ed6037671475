#include "suite/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace
{

const QString catalogFolder = QStringLiteral(":/i18n");

} // namespace

Translations::Translations(const QStringList &catalogs, const QStringList &uiLanguages)
{
    for (const QString &uiLanguage : uiLanguages) {
        if (QLocale(uiLanguage).language() == QLocale::English)
            return;
        // "de-DE" names the catalogs "quorvi_de_DE"; QTranslator::load falls back to "quorvi_de".
        const QString suffix =
            QLatin1Char('_') + QString(uiLanguage).replace(QLatin1Char('-'), QLatin1Char('_'));
        auto translator = std::make_unique<QTranslator>();
        if (catalogs.isEmpty() || !translator->load(catalogs.first() + suffix, catalogFolder))
            continue;
        m_language = translator->language();
        QCoreApplication::installTranslator(translator.get());
        m_translators.push_back(std::move(translator));
        for (qsizetype i = 1; i < catalogs.size(); ++i)
            install(catalogs.at(i) + suffix, catalogFolder);
        install(QStringLiteral("qtbase") + suffix, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        return;
    }
}

bool Translations::install(const QString &fileName, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(fileName, folder))
        return false;
    QCoreApplication::installTranslator(translator.get());
    m_translators.push_back(std::move(translator));
    return true;
}
