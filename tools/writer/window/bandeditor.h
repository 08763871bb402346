#pragma once

#include <QList>
#include <QWidget>
#include <optional>

#include "tools/writer/draftfield.h"

namespace writer {

class BandModel;
class Document;
class RowList;

// The result bands as rows: the lowest and highest total of each and the text it shows, which a
// person adds, removes and moves. Every edit goes to the document as it is typed; refresh()
// shows the document's draft again. What totals the bands catch is the chart's to show.
class BandEditor : public QWidget {
    Q_OBJECT
  public:
    explicit BandEditor(Document& document, QWidget* parent = nullptr);

    // Shows the draft again after a change of this field (nothing: of anything).
    void refresh(std::optional<Field> field = std::nullopt);
    // Whether a field is a band's (a bound or its text), and the focus put in it.
    static bool holds(const Field& field);
    void focusField(const Field& field);
    RowList& bands() const { return *bands_; }
    QList<QWidget*> focusChain() const;

  private:
    Document& document_;
    BandModel* model_ = nullptr;
    RowList* bands_ = nullptr;
};

}  // namespace writer
