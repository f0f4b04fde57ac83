/*
 * Gives short names to the engine's Signal and Callback templates. They are aliases, not new
 * types: ED_1Param<int> and ED_Void_I are both Signal<int>, and either serves where the other is
 * expected.
 */
#pragma once

#include <string>

#include "engine/core/Signal.h"

// Declaring the class is enough to name Ref<Node> without including its header.
class Node;

// The callback types of the framework and the game. The letters name the result, then the arguments.
using ED_Void = Signal<>;
using ED_Void_I = Signal<int>;
using ED_Void_B = Signal<bool>;
using ED_Void_F = Signal<float>;
using ED_Void_S = Signal<const std::string&>;
using ED_Void_Go = Signal<Ref<Node>>;
using ED_Void_Go_I = Signal<Ref<Node>, int>;
using ED_Bool_I = Callback<bool(int)>;

template <class A>
using ED_1Param = Signal<A>;
template <class A, class B>
using ED_2Param = Signal<A, B>;
template <class A, class B, class C>
using ED_3Param = Signal<A, B, C>;
template <class A, class B, class C, class D>
using ED_4Param = Signal<A, B, C, D>;

// The result comes first: ED_2Param_Return<bool, int, float> is Callback<bool(int, float)>.
template <class R>
using ED_0Param_Return = Callback<R()>;
template <class R, class A>
using ED_1Param_Return = Callback<R(A)>;
template <class R, class A, class B>
using ED_2Param_Return = Callback<R(A, B)>;
template <class R, class A, class B, class C>
using ED_3Param_Return = Callback<R(A, B, C)>;
template <class R, class A, class B, class C, class D>
using ED_4Param_Return = Callback<R(A, B, C, D)>;
