// What a question popup that offered a rewarded video does with the video's result: a watched
// video closes the question and, once it has closed, fires the reward event; any other result
// only closes it. The callback holds the question and acts on the first result only, however
// often one comes. A question that has left its scene by then is not touched (closing a popup
// off the scene would leave its slide waiting, and holding it, for ever): the result is dropped
// with one line naming the video.
#pragma once

#include "Classes/services/AdsBase.h"
#include "qv/QVEvent.h"

namespace pellora {

class CustomDialog;

// `video` names the video in the log line, as "the push-up video".
AdsBase::VideoCallback questionVideoResult(CustomDialog* question, const qv::QVEvent<>& reward,
                                           const char* video);

} // namespace pellora
