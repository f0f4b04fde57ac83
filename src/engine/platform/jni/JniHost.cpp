/*
 * Calls static Java methods through JNI and takes messages back from Java. Invoke opens a
 * JavaScope, and CallJava builds the signature and values, makes the call and turns a Java
 * exception into a C++ one, which Invoke reports before it gives an empty answer. The other way,
 * Java calls SendToGame, which posts to the one registered host. Classes are looked up once and
 * kept in a map that has no lock.
 */
#include "engine/platform/jni/JniHost.h"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"

namespace {

constexpr const char* kTextType = "Ljava/lang/String;";
constexpr jint kLocalReferences = 64;

// Held during a whole Post, so that the destructor waits for a message under way and none reaches
// the host after it.
std::mutex sReceiverMutex;
HostChannel* sReceiver = nullptr;

// The calling thread's way into Java. The local references made while it lives are freed with it.
class JavaScope {
public:
    explicit JavaScope(JavaVM* machine) : _machine(machine) {
        // Only a thread that was detached is attached here, and only that one is detached at the
        // end. Nested scopes and Java's own threads stay attached.
        if (machine->GetEnv(reinterpret_cast<void**>(&_env), JNI_VERSION_1_6) == JNI_EDETACHED) {
#ifdef __ANDROID__
            // Android's jni.h declares this parameter as JNIEnv**, the desktop JDK's as void**.
            _attached = machine->AttachCurrentThread(&_env, nullptr) == JNI_OK;
#else
            _attached = machine->AttachCurrentThread(reinterpret_cast<void**>(&_env), nullptr) == JNI_OK;
#endif
        }
        if (!_env || _env->PushLocalFrame(kLocalReferences) != JNI_OK) throw std::runtime_error("Java is out of reach");
    }
    ~JavaScope() {
        // Must precede the detaching, after which the thread's environment is no longer valid.
        _env->PopLocalFrame(nullptr);
        if (_attached) _machine->DetachCurrentThread();
    }
    JavaScope(const JavaScope&) = delete;
    JavaScope& operator=(const JavaScope&) = delete;

    JNIEnv* env() const {
        return _env;
    }

private:
    JavaVM* _machine;
    JNIEnv* _env = nullptr;
    bool _attached = false;
};

// Texts cross as bytes, because JNI's own "UTF" is not UTF-8 for a zero or for characters beyond 16 bits.
// This one leaves a Java exception pending, and then answers null.
HostText FromJava(JNIEnv* env, jobject text) {
    // JNI allows hardly any call while an exception is pending. Stopping here lets callers pass in
    // the result of a Java call that may have thrown, and run Check afterwards.
    if (!text || env->ExceptionCheck()) return std::nullopt;
    const jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto array = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF("UTF-8")));
    if (env->ExceptionCheck()) return std::nullopt;
    std::string bytes(env->GetArrayLength(array), '\0');
    env->GetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<jbyte*>(bytes.data()));
    return bytes;
}

// Turns a pending Java exception into one of ours.
void Check(JNIEnv* env) {
    const jthrowable thrown = env->ExceptionOccurred();
    if (!thrown) return;
    // Cleared before toString, which could not be called with the exception still pending.
    env->ExceptionClear();
    const jmethodID toString = env->GetMethodID(env->GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
    const HostText description = FromJava(env, env->CallObjectMethod(thrown, toString));
    // toString may throw as well. Then the description is null, the fallback text serves, and
    // nothing stays pending in Java.
    env->ExceptionClear();
    throw std::runtime_error(description.value_or("a Java exception"));
}

// The argument is evaluated before the check runs, so a JNI call can be wrapped where it stands.
template <class T>
T Checked(JNIEnv* env, T result) {
    Check(env);
    return result;
}

jobject ToJava(JNIEnv* env, const HostText& text) {
    // Null stays null, while an empty text becomes an empty Java string.
    if (!text) return nullptr;
    const auto size = static_cast<jsize>(text->size());
    const jbyteArray array = Checked(env, env->NewByteArray(size));
    env->SetByteArrayRegion(array, 0, size, reinterpret_cast<const jbyte*>(text->data()));
    const jclass type = Checked(env, env->FindClass("java/lang/String"));
    const jmethodID constructor = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    return Checked(env, env->NewObject(type, constructor, array, env->NewStringUTF("UTF-8")));
}

// Gathers a call's arguments and the part of the method's signature that describes them.
struct JavaArguments {
    JNIEnv* env;
    std::string types;
    std::vector<jvalue> values;

    void operator()(bool value) { Add("Z", {.z = value}); }
    void operator()(std::int32_t value) { Add("I", {.i = value}); }
    void operator()(std::int64_t value) { Add("J", {.j = value}); }
    void operator()(float value) { Add("F", {.f = value}); }
    void operator()(const HostText& value) { Add(kTextType, {.l = ToJava(env, value)}); }

    void Add(const char* type, jvalue value) {
        types += type;
        values.push_back(value);
    }
};

void JNICALL SendToGame(JNIEnv* env, jclass, jstring objectName, jstring method, jstring text) {
    // A null from Java arrives as an empty text.
    const auto read = [env](jstring each) { return FromJava(env, each).value_or(""); };
    // Read before the lock is taken, so that the mutex is not held while Java runs.
    HostMessage message{read(objectName), read(method), read(text)};
    const std::lock_guard lock(sReceiverMutex);
    // When a text could not be read, the message is dropped and the exception is left for the Java
    // caller.
    if (sReceiver && !env->ExceptionCheck()) sReceiver->Post(std::move(message));
}

void SetReceiver(HostChannel* host) {
    const std::lock_guard lock(sReceiverMutex);
    sReceiver = host;
}

}  // namespace

JniHost::JniHost(JavaVM* machine, const std::string& bridgeClass) : _machine(machine) {
    // Comes before the registration, since Java may send as soon as the method is bound.
    SetReceiver(this);
    try {
        const JavaScope java(_machine);
        std::string name = "SendToGame";
        std::string signature = fmt::format("({0}{0}{0})V", kTextType);
        const JNINativeMethod entry{name.data(), signature.data(), reinterpret_cast<void*>(SendToGame)};
        java.env()->RegisterNatives(Class(java.env(), bridgeClass), &entry, 1);
        Check(java.env());
    } catch (const std::runtime_error& error) {
        ReportError(fmt::format("The host class {} cannot send messages: {}", bridgeClass, error.what()));
    }
}

JniHost::~JniHost() {
    // Comes first, so that no message arrives while the rest is taken down.
    SetReceiver(nullptr);
    try {
        const JavaScope java(_machine);
        for (const auto& [name, type] : _classes) java.env()->DeleteGlobalRef(type);
    } catch (const std::runtime_error&) {
        // Java has gone, and the references with it.
    }
}

HostChannel::Answer JniHost::Invoke(const HostCall& call) {
    try {
        const JavaScope java(_machine);
        return CallJava(java.env(), call);
    } catch (const std::runtime_error& error) {
        ReportError(fmt::format("The host call {}.{} failed: {}", call.className, call.method, error.what()));
        return {};
    }
}

HostChannel::Answer JniHost::CallJava(JNIEnv* env, const HostCall& call) {
    // Visited in place, so it gathers the arguments in their order. An integer and then a text
    // make the types "ILjava/lang/String;".
    JavaArguments arguments{env};
    for (const HostArgument& argument : call.arguments) std::visit(arguments, argument);
    const jvalue* values = arguments.values.data();

    const jclass type = Class(env, call.className);
    // The result is part of the signature, so a method of the right name that returns another type
    // is not found, and throws here. It is looked up before the call is made.
    const auto method = [&](const char* resultType) {
        const std::string signature = fmt::format("({}){}", arguments.types, resultType);
        return Checked(env, env->GetStaticMethodID(type, call.method.c_str(), signature.c_str()));
    };

    Answer answer;
    switch (call.returns) {
        case HostCall::Returns::Nothing: env->CallStaticVoidMethodA(type, method("V"), values); break;
        case HostCall::Returns::Bool: answer.flag = env->CallStaticBooleanMethodA(type, method("Z"), values); break;
        case HostCall::Returns::Text:
            answer.text = FromJava(env, env->CallStaticObjectMethodA(type, method(kTextType), values));
            break;
    }
    // A method that threw has left a meaningless result, which is dropped here in favour of the
    // exception.
    return Checked(env, answer);
}

jclass JniHost::Class(JNIEnv* env, const std::string& name) {
    if (const auto known = _classes.find(name); known != _classes.end()) return known->second;
    std::string path = name;
    std::ranges::replace(path, '.', '/');
    // The local reference would end with the JavaScope, so a global one is kept. JNI wants
    // slashes: "java.lang.String" is looked up as "java/lang/String". A class that is not found
    // throws before the map changes, so the next call looks again.
    const auto type = static_cast<jclass>(env->NewGlobalRef(Checked(env, env->FindClass(path.c_str()))));
    return _classes[name] = type;
}
