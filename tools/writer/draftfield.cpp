/*
 * Turns a place in snr's problems into the draft field the editors can go to, or into nothing for
 * the questionnaire as a whole; answerField and bandField split the answer and band cases by part.
 */
#include "tools/writer/draftfield.h"

namespace writer {

namespace {

using Kind = Field::Kind;
using Part = snr::Place::Part;

Field answerField(const snr::Place& p) {
    // Any part other than points, the answer's text among them, lands on the answer's text field.
    return {p.part == Part::points ? Kind::answerPoints : Kind::answerText, p.question, p.index};
}

Field bandField(const snr::Place& p) {
    switch (p.part) {
        case Part::low:
            return {Kind::bandLow, -1, p.index};
        case Part::high:
            return {Kind::bandHigh, -1, p.index};
        case Part::text:
        case Part::line:
            return {Kind::bandText, -1, p.index};
        // Any other part names no single field of the band, so it falls back to the band's low
        // bound.
        default:
            return {Kind::bandLow, -1, p.index};
    }
}

}  // namespace

std::optional<Field> fieldOf(const snr::Place& place) {
    using PlaceKind = snr::Place::Kind;
    switch (place.kind) {
        case PlaceKind::questionnaire:
            return std::nullopt;
        case PlaceKind::codePage:
            return Field{Kind::codePage};
        case PlaceKind::title:
            return Field{Kind::title};
        case PlaceKind::question:
            return Field{Kind::question, place.question};
        case PlaceKind::answer:
            return answerField(place);
        case PlaceKind::band:
            return bandField(place);
        case PlaceKind::bandPair:
            return Field{Kind::bandLow, -1, place.other};
    }
    return std::nullopt;
}

}  // namespace writer
