#pragma once

#include <jni.h>

// The process's one Java machine, started at the first asking with every JNI check on and the test's host class.
JavaVM* JavaMachine();
