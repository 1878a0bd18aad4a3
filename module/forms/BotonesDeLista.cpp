// The main form's three look-up buttons: employee and contract, bank, and branch.
#include "UNmTulqa.h"
#include "ui_UNmTulqa.h"

#include "DLLUFORM.h"
#include "module/requests/DNmTulqa.h"
#include "platform/runtime/Exception.h"
#include "platform/runtime/Guard.h"

namespace {

/// The queries carry nothing as text but integers of the program's own.
void Listar(TVPField& boton, const QString& consulta)
{
    boton.Consulta = {consulta};
    LlamarCaptura(boton);
}

} // namespace

void TFrmNmTulqa::ConfigurarBotonesDeLista()
{
    struct Lista {
        TVPField* Boton;
        void (TFrmNmTulqa::*Click)();
        QString Titulo;
        QStringList Variables;
        QStringList Destino;
        QStringList Titulos;
    };
    const Lista listas[] = {
        {m_detalle->VpfCodEmpl,
         &TFrmNmTulqa::VpfCodEmplClick,
         " Lista de Empleados",
         {"COD_EMPL", "NRO_CONT"},
         {"COD_EMPL", "NRO_CONT"},
         {"Identificación", "Nro. Contrato", "Apellidos", "Nombres", "Codigo Interno"}},
        {m_detalle->VpfEntidad,
         &TFrmNmTulqa::VpfEntidadClick,
         " Lista de Valores ",
         {"COD_ENTI"},
         {"ENT_FINA"},
         {"Código Entidad", "Nombre Entidad"}},
        {m_detalle->VpfSucursal,
         &TFrmNmTulqa::VpfSucursalClick,
         " Lista de Valores ",
         {"COD_SUCU"},
         {"COD_SUCU"},
         {"Código Sucursal", "Nombre Sucursal"}},
    };

    for (const Lista& lista : listas) {
        TVPField& boton = *lista.Boton;
        boton.Titulo = lista.Titulo;
        boton.Variables = lista.Variables;
        boton.Destino = lista.Destino;
        boton.Titulos = lista.Titulos;
        boton.DataSet = &DtmNmTulqa->QryNmTulqa;
        boton.DataBaseName = "DBVelmor";
        Bind(&boton, &QToolButton::clicked, this, [this, &boton, click = lista.Click] {
            boton.CollectEdits();
            (this->*click)();
        });
    }
}

void TFrmNmTulqa::VpfCodEmplClick()
{
    if (!dtsFrm.IsEditing())
        return;
    Listar(
        *m_detalle->VpfCodEmpl,
        QString("SELECT A.COD_EMPL, A.NRO_CONT, B.APE_EMPL, B.NOM_EMPL, B.COD_INTE AS DtfCodInte"
                " FROM NM_CONTR A, BI_EMPLE B WHERE A.COD_EMPL = B.COD_EMPL AND A.TIP_CONT = 'I' AND A.COD_EMPR = %1")
            .arg(Application.Tag));
}

void TFrmNmTulqa::VpfEntidadClick()
{
    if (!dtsFrm.IsEditing())
        return;
    Listar(*m_detalle->VpfEntidad, QString("SELECT COD_ENTI, NOM_ENTI  FROM NM_ENTID  WHERE COD_EMPR = %1"
                                           " AND   TIP_ENTI = 'BAN'  AND   COD_SUCU = 0")
                                       .arg(Application.Tag));
}

void TFrmNmTulqa::VpfSucursalClick()
{
    if (!dtsFrm.IsEditing())
        return;
    const TField& entidad = DtmNmTulqa->QryNmTulqaENT_FINA;
    if (entidad.IsNull())
        throw Exception("No ha selecionado una entidad financiera");
    Listar(*m_detalle->VpfSucursal, QString("SELECT COD_SUCU, NOM_ENTI  FROM NM_ENTID  WHERE COD_EMPR = %1"
                                            " AND   TIP_ENTI = 'BAN'  AND   COD_SUCU > 0  AND   COD_ENTI = %2")
                                        .arg(Application.Tag)
                                        .arg(entidad.AsInteger()));
}
