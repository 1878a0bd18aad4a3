// The pages of a prepared report, one below the other. Only those on screen are painted.
#pragma once

#include "PreparedReport.h"

#include <QAbstractScrollArea>

class PageView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit PageView(QWidget* parent = nullptr);

    /// Also after the report or its paper has changed. Goes to the first page.
    void ShowReport(const PreparedReport& report);

    double Zoom() const { return m_zoom; }
    void SetZoom(double zoom);
    /// The zoom at which a page fills the width, or is seen whole.
    double ZoomToFit(bool wholePage) const;

    /// Counts from 0.
    int CurrentPage() const;
    void GoToPage(int page);

    /// Marks the next box that holds `text`, in any letter case, going round the end. False when there is none.
    bool FindNext(const QString& text);

Q_SIGNALS:
    void CurrentPageChanged(int page);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    double PixelsPerMm() const;
    QSize PageSize() const;
    int Pitch() const;
    QRect PageRect(int page) const;
    QTransform ContentToViewport(int page) const;
    void UpdateScrollBars();
    void RevealMatch();

    const PreparedReport* m_report = nullptr;
    double m_zoom = 1;
    int m_matchPage = -1;
    int m_matchItem = -1;
};
