#include "app/qtsavedialog.h"

#include <QFileDialog>

QString QtSaveDialog::chooseFile(const Request &request, QWidget *parent)
{
    // The dialog object rather than getSaveFileName: the suffix it adds to a name typed without
    // one is part of the name it asks about before replacing a file.
    QFileDialog dialog(parent, request.title, request.suggestedPath, request.filter);
    dialog.setAccessibleName(request.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.suffix);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}
