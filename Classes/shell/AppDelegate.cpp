// The application delegate's class-wide pointer.
#include "Classes/shell/AppDelegate.h"

namespace pellora {

AppDelegate* AppDelegate::sharedInstance = nullptr;

} // namespace pellora
