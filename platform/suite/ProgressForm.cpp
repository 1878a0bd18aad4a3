#include "ProgressForm.h"
#include "ui_ProgressForm.h"

#include "platform/runtime/Numbers.h"

TFrmInfoP50::TFrmInfoP50()
    : QDialog(QApplication::activeWindow())
    , m_ui(std::make_unique<Ui::ProgressForm>())
{
    m_ui->setupUi(this);
    setModal(true);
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
    Repaint();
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
        exec();
    }
    hide();
}

void TFrmInfoP50::Repaint()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
