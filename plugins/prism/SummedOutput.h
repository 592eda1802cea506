#pragma once

namespace ort::prism {

// Which output of every filter goes into the sums, fixed for a whole block.
enum class SummedOutput { LowPass, BandPass, HighPass };

}  // namespace ort::prism
