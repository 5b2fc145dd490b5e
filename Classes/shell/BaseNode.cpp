// BaseNode takes its context from the application delegate.
#include "Classes/shell/BaseNode.h"

#include "Classes/shell/AppDelegate.h"

namespace pellora {

bool BaseNode::init() {
    _animationManager = nullptr;
    _context = AppDelegate::sharedInstance ? AppDelegate::sharedInstance->getContext() : nullptr;
    return true;
}

} // namespace pellora
