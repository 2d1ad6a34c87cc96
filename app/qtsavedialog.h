#pragma once

#include "windows/savedialog.h"

// The platform's save dialog, through Qt's file dialog.
class QtSaveDialog final : public SaveDialog
{
public:
    QString chooseFile(const Request &request, QWidget *parent) override;
};
