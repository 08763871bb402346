#pragma once

// Questionnaires for the benchmarks, made the same way on every run: a typical one, the
// largest one a file can hold, and the worst case for the tool's analysis. It only builds
// them; timing them is left to the benchmark files.

#include <filesystem>
#include <string>

#include "engine/questionnaire.h"

namespace bench {

// The questionnaire named by $QUILLANE_BENCH_EXAMPLE (scripts/bench picks the largest of
// examples/*.snr) when set, else a typical made-up one: 11 questions
// of 4 to 6 answers of 20 to 40 characters, and 30 bands. Every question has an answer chosen.
quillane::Questionnaire typicalQuestionnaire();

// 11 questions of 32,766 answers each, the most an answer count allows.
quillane::Questionnaire largestQuestionnaire();

// The first question with `answers` answers of 16 to 30 characters (from 1 to 32,766, the most
// an answer count allows), the other ten with 4 to 6, and 30 bands: the largest questionnaire a
// person could make in the writer, whose editors show one question at a time.
quillane::Questionnaire oneLongQuestion(int answers);

// 11 questions of 8 answers whose points spread from -9 to 99 with fractions among them, so
// that nearly every combination gives a total of its own.
quillane::Questionnaire analysisWorstCase();

// The file bytes of a questionnaire; aborts when the writer refuses it, which would be a fault
// of the generator.
std::string fileBytes(const quillane::Questionnaire& q);

// The bytes of the typical questionnaire's file: the example's own file when there is one, else
// the made-up questionnaire written out.
std::string typicalFileBytes();

// Writes the bytes to a file in the system's temporary folder (or $QUILLANE_BENCH_DIR) and
// returns its path; the same name is reused on every run.
std::filesystem::path writeBenchFile(const std::string& name, const std::string& bytes);

}  // namespace bench
