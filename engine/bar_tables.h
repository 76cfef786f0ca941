#pragma once

// Figures of the tables of reinforcing bars.
namespace korvent {

// π to four decimals, as the bar tables were drawn up: a bar area reads this figure, never
// std::numbers::pi (the areas of the tables would change in their last digits).
inline constexpr double kPi = 3.1416;

} // namespace korvent
