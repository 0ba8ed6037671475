#include "suite/printout.h"

#include "core/numbers/regionalsettings.h"
#include "suite/calculatorwindow.h"
#include "suite/print/printmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLibrary>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <algorithm>

namespace
{

// The paper of the locale the program works in (United States for the neutral C locale,
// as for the number rules). Read when printing, as the printer's own defaults are.
QPageLayout pageLayout()
{
    const QPageSize size(printout::paperFor(RegionalSettings::effectiveLocale(QLocale::system())));
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

} // namespace

namespace printout
{

QPageSize::PageSizeId paperFor(const QLocale &locale)
{
    using T = QLocale::Territory;
    static constexpr T letter[] = {
        T::UnitedStates,      T::Canada,   T::Mexico,    T::PuertoRico, T::Guatemala,
        T::ElSalvador,        T::Honduras, T::Nicaragua, T::CostaRica,  T::Panama,
        T::DominicanRepublic, T::Colombia, T::Venezuela, T::Chile,      T::Philippines};
    const bool usesLetter =
        std::find(std::begin(letter), std::end(letter), locale.territory()) != std::end(letter);
    return usesLetter ? QPageSize::Letter : QPageSize::A4;
}

QString savePdf(QTextDocument &document, const QString &path, const QString &title)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    {
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Quorvi"));
        writer.setPageLayout(pageLayout());
        document.print(&writer);
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

void print(QTextDocument &document, const QString &title, QWidget *parent)
{
    QLibrary module(
        QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf16(printModuleName)));
    const auto preview =
        reinterpret_cast<decltype(&quorvi_print_preview)>(module.resolve("quorvi_print_preview"));
    if (!preview) {
        calcwindow::reportFailure(
            parent, Failure{{},
                            QCoreApplication::translate("Printout", "Printing is not available: %1")
                                .arg(module.errorString())});
        return;
    }
    const bool letter = paperFor(RegionalSettings::effectiveLocale(QLocale::system())) == QPageSize::Letter;
    preview(&document, reinterpret_cast<const char16_t *>(title.constData()), int(title.size()),
            letter ? 1 : 0, parent);
}

QString saveAsPdfWithDialog(QTextDocument &document, const QString &title, const QString &fileName,
                            QWidget *parent)
{
    const QString path =
        QFileDialog::getSaveFileName(parent, QCoreApplication::translate("Printout", "Save as PDF"), fileName,
                                     QCoreApplication::translate("Printout", "PDF files (*.pdf)"));
    if (path.isEmpty())
        return {};
    const QString error = savePdf(document, path, title);
    if (!error.isEmpty()) {
        calcwindow::reportFailure(
            parent,
            Failure{{},
                    QCoreApplication::translate("Printout", "The PDF could not be written: %1").arg(error)});
        return {};
    }
    return path;
}

} // namespace printout
