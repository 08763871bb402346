#pragma once

#include <QList>
#include <QWidget>

namespace writer {

class Document;
class RowList;

// The result bands as rows: the lowest and highest total of each and the text it shows, which a
// person adds, removes and moves. Every edit goes to the document as it is typed; refresh()
// shows the document's draft again. What totals the bands catch is the chart's to show.
class BandEditor : public QWidget {
    Q_OBJECT
  public:
    explicit BandEditor(Document& document, QWidget* parent = nullptr);

    void refresh();
    RowList& bands() const { return *bands_; }
    QList<QWidget*> focusChain() const;

  private:
    void editBand(int row, int column, const QString& text);

    Document& document_;
    RowList* bands_ = nullptr;
};

}  // namespace writer
