// The progress form on a real X server, whose window manager shows and activates windows in its own time.
#include "platform/suite/ProgressForm.h"
#include "tests/support/Office.h"

#include <QScreen>

namespace {

void AnswerAQuestion(QWidget& owner)
{
    QDialog question(&owner);
    question.show();
    QVERIFY(QTest::qWaitForWindowActive(&question));
}

QImage Pixels(const QPixmap& picture)
{
    return picture.toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class ProgressTest : public Office
{
    Q_OBJECT

private Q_SLOTS:
    void ItIsPaintedAtOnceAndGivesTheKeyboardBack()
    {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // Both are races, which one round may win by luck.
        for (int round = 0; round < 30; ++round) {
            AnswerAQuestion(window);
            QTest::qSleep(1 + round % 10); // the hand-over, during which the keyboard comes back unnoticed
            TFrmInfoP50 form;
            form.Inicializar(1, true);
            form.MensajeDelProceso("Enviando correo...");
            form.EmpleadoActual(79, "Íñigo Muñoz");
            const QImage onScreen = Pixels(form.screen()->grabWindow(form.winId()));
            QCOMPARE(onScreen, Pixels(form.grab()));
            form.Finalizar();
            QTest::qWait(20); // until Qt no longer goes by the window that was active before
            QTRY_COMPARE(QApplication::activeWindow(), &window);
        }
    }
};

QTEST_MAIN(ProgressTest)
#include "ProgressTest.moc"
