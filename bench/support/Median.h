#pragma once

#include <vector>

// The middle of the values, or the mean of the middle two; 0 for none.
double median(std::vector<double> values);
