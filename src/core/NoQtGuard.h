// Forced into every source of the core library by the build.
#pragma once
#if defined(QT_CORE_LIB) || defined(QT_GUI_LIB) || defined(QT_WIDGETS_LIB) || defined(QT_VERSION)
#error "vexlor_core is standard C++ only: it must not use or link Qt"
#endif
