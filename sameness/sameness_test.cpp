/*
 * Checks the text of SeededRuns in two ways: each vector width up to the widest available must
 * give the scalar text, and the current text must equal the golden file. Both tests compare whole
 * strings and use FirstDifference only to word the failure.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "common/core/vector_paths.h"
#include "sameness/seeded_runs.h"

namespace {

using vector_paths::Width;

// The limit stays set after the call, so it is put back to the widest; otherwise a later test
// could run at a leftover width.
std::string WithWidth(Width width) {
  vector_paths::Limit(width);
  std::string text = SeededRuns();
  vector_paths::Limit(vector_paths::Widest());
  return text;
}

// The first line where two texts part, for a readable failure.
std::string FirstDifference(const std::string& a, const std::string& b) {
  std::istringstream left(a), right(b);
  std::string l, r;
  for (int line = 1;; ++line) {
    const bool more = static_cast<bool>(std::getline(left, l));
    const bool moreRight = static_cast<bool>(std::getline(right, r));
    if (!more && !moreRight) return "none";
    // If one text has an extra empty line at its end, l and r are both empty there and only the
    // flags differ.
    if (l != r || more != moreRight) {
      return "line " + std::to_string(line) + ":\n  " + l + "\n  " + r;
    }
  }
}

TEST(Sameness, EveryVectorWidthGivesTheScalarBytes) {
  const std::string scalar = WithWidth(Width::Scalar);
  for (const Width width : {Width::Sse2, Width::Avx2, Width::Avx512}) {
    // Relies on the enumerators rising from narrow to wide.
    if (width > vector_paths::Widest()) continue;
    const std::string wide = WithWidth(width);
    EXPECT_EQ(wide, scalar) << "width " << static_cast<int>(width) << ", first difference at "
                            << FirstDifference(wide, scalar);
  }
}

TEST(Sameness, TheGoldenFileHoldsThisBuildsBytes) {
  std::ifstream file(GOLDEN_FILE, std::ios::binary);
  ASSERT_TRUE(file) << "cannot read " << GOLDEN_FILE;
  const std::string golden{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const std::string text = SeededRuns();
  EXPECT_EQ(text, golden) << "first difference at " << FirstDifference(text, golden)
                          << "\n(scripts/make-golden.sh remakes the file when a change is meant)";
}

}  // namespace
