// The listing form of the requests: the general listing with a block of three lines for each. It stays hidden.
#pragma once

#include "UREPORQ2.h"

class TRptNmTulqa : public TRptReporteMaestro
{
public:
    TRptNmTulqa();

private:
    void DeclararDetalle();
    static void QDTMesPagoPrint(QString& Value);
};

extern TRptNmTulqa* RptNmTulqa;
