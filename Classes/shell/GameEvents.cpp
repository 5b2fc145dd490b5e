// The game events, built here in this order during static initialisation so that they carry
// the instance numbers 0 to 9 (and dispatch as "0SHOOT_ITEM_TIME_EVENT" ... "9SkipLevel").
// Keep the order and build no other event before them.
#include "Classes/shell/GameEvents.h"

namespace pellora::event {

const qv::QVEvent<int> SHOOT_ITEM_TIME_EVENT{"SHOOT_ITEM_TIME_EVENT"};
const qv::QVEvent<int> COMPRESSOR_DOWN_EVENT{"COMPRESSOR_DOWN_EVENT"};
const qv::QVEvent<> FINISH_SHOOTING_EVENT{"FINISH_SHOOTING_EVENT"};
const qv::QVEvent<> LEVEL_CLEAR_EVENT{"LEVEL_CLEAR_EVENT"};
const qv::QVEvent<> LEVEL_FAIL_EVENT{"LEVEL_FAIL_EVENT"};
const qv::QVEvent<> SHOW_LEVEL_FAIL_SPR{"SHOW_LEVEL_FAIL_SPR"};
const qv::QVEvent<int> NewLevel{"NewLevel"};
const qv::QVEvent<int> AddScore{"AddScore"};
const qv::QVEvent<> PushUp{"PushUp"};
const qv::QVEvent<> SkipLevel{"SkipLevel"};

} // namespace pellora::event
