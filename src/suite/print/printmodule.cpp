#include "suite/print/printmodule.h"

#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

extern "C" Q_DECL_EXPORT void quorvi_print_preview(QTextDocument *document, const char16_t *title, int length,
                                                   int letter, QWidget *parent)
{
    const QString name = QString::fromUtf16(title, length);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(name);
    printer.setPageLayout(QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4),
                                      QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                      QPageLayout::Millimeter));
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(name);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [document](QPrinter *target) { document->print(target); });
    preview.exec();
}
