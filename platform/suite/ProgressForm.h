// The window that tells what a process over employees is doing while the user waits for it.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class ProgressForm;
}

class TFrmInfoP50 : public QDialog
{
public:
    TFrmInfoP50();
    ~TFrmInfoP50() override;

    void Inicializar(int employees, bool visible);
    void MensajeDelProceso(const QString& text);
    void EmpleadoActual(long double identification, const QString& name);
    void EmpleadoActualTerminado();
    void UltimoError(const QString& text);
    /// Hides the window; after an error, not before the user has read it.
    void Finalizar();

private:
    void WaitUntilOnScreen();
    void Repaint();

    const std::unique_ptr<Ui::ProgressForm> m_ui;
};
