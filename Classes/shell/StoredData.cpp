// The stored progress values, built during static initialisation in this order.
#include "Classes/shell/StoredData.h"

namespace pellora::data {

const qv::QVData<int> CurrentLevel{"CurrentLevel", 1};
const qv::QVData<int> CompleteCounter{"CompleteCounter", 1};
const qv::QVData<int> EndlessHighScore{"EndlessHighScore", 0};
const qv::QVData<int> EndlessCurrentScore{"EndlessCurrentScore", 0};
const qv::QVData<bool> AimOnHover{"aim-on-hover", true};

} // namespace pellora::data
