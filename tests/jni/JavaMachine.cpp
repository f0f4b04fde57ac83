/*
 * Starts the Java machine at the first call and hands the same one to later callers, since the
 * initialiser of a static local runs once even when several threads ask together.
 */
#include "jni/JavaMachine.h"

#include <stdexcept>

JavaVM* JavaMachine() {
    static JavaVM* const machine = [] {
        // An option's text is a plain char pointer, so these are writable arrays and not literals.
        char classPath[] = "-Djava.class.path=" HOST_JAR;
        char checks[] = "-Xcheck:jni";
        JavaVMOption options[] = {{classPath}, {checks}};
        JavaVMInitArgs arguments{JNI_VERSION_1_8, 2, options, JNI_FALSE};
        JavaVM* started = nullptr;
        void* env = nullptr;
        if (JNI_CreateJavaVM(&started, &env, &arguments) != JNI_OK) throw std::runtime_error("Java does not start");
        return started;
    }();
    return machine;
}
