#include "ProgressForm.h"
#include "ui_ProgressForm.h"

#include "platform/runtime/Numbers.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QWindow>

// Not modal while the process runs, when no input is read anyway. Qt ignores the keyboard's return to a window that a
// modal one blocks, and would leave it deaf after a process too short for this form to get the keyboard.
TFrmInfoP50::TFrmInfoP50()
    : QDialog(QApplication::activeWindow())
    , m_ui(std::make_unique<Ui::ProgressForm>())
{
    m_ui->setupUi(this);
    m_ui->LblError->hide();
    m_ui->BtnCerrar->hide();
    connect(m_ui->BtnCerrar, &QPushButton::clicked, this, &QDialog::accept);
}

TFrmInfoP50::~TFrmInfoP50() = default;

void TFrmInfoP50::Inicializar(int employees, bool visible)
{
    m_ui->PrbAvance->setRange(0, employees);
    m_ui->PrbAvance->setValue(0);
    setVisible(visible);
    if (visible)
        WaitUntilOnScreen();
}

void TFrmInfoP50::MensajeDelProceso(const QString& text)
{
    m_ui->LblMensaje->setText(text);
    Repaint();
}

void TFrmInfoP50::EmpleadoActual(long double identification, const QString& name)
{
    m_ui->LblEmpleado->setText(FloatToStr(static_cast<double>(identification)) + "  " + name);
    Repaint();
}

void TFrmInfoP50::EmpleadoActualTerminado()
{
    m_ui->PrbAvance->setValue(m_ui->PrbAvance->value() + 1);
    Repaint();
}

void TFrmInfoP50::UltimoError(const QString& text)
{
    m_ui->LblError->setText(text);
    m_ui->LblError->show();
    Repaint();
}

void TFrmInfoP50::Finalizar()
{
    if (!m_ui->LblError->text().isEmpty()) {
        m_ui->BtnCerrar->show();
        resize(width(), heightForWidth(width()));
        // A new native window: Qt neither makes modal one that is showing nor reactivates one just hidden.
        hide();
        destroy();
        exec();
    }
    hide();
}

// A window manager shows the window in its own time, and nothing is painted once the process has begun. One that keeps
// it out of sight, as on another desktop, must not hold the process up for long.
void TFrmInfoP50::WaitUntilOnScreen()
{
    const QDeadlineTimer patience(std::chrono::seconds(3));
    while (!windowHandle()->isExposed() && !patience.hasExpired()) {
        QThread::msleep(5);
        Repaint();
    }
}

void TFrmInfoP50::Repaint()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
