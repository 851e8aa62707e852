/*
 * Holds two to four values by partial specialisation of a variadic template whose primary is
 * declared without a body, so any other count fails to compile. One macro writes the accessors
 * under both names and is undefined at the end, so it does not leak into includers.
 */
#pragma once
#include <utility>

// Generic value tuples of two, three and four values; X, Y, Z and W read and write the same fields
// as First to Fourth.
template <class... Ts>
class Tuple;

// Setters take the value by copy and move it in, so passing a temporary costs no copy. Getters
// return references, which see later sets.
#define CO_TUPLE_FIELD(Type, Name, Alias, field)           \
  const Type& Name() const { return field; }               \
  void Set##Name(Type value) { field = std::move(value); } \
  const Type& Alias() const { return field; }              \
  void Set##Alias(Type value) { field = std::move(value); }

template <class A, class B>
class Tuple<A, B> {
 public:
  Tuple() = default;
  Tuple(A first, B second) : _first(std::move(first)), _second(std::move(second)) {}
  CO_TUPLE_FIELD(A, First, X, _first)
  CO_TUPLE_FIELD(B, Second, Y, _second)

 private:
  // The braces value-initialise, so a default tuple of int and float holds zeros, not
  // indeterminate values.
  A _first{};
  B _second{};
};

template <class A, class B, class C>
class Tuple<A, B, C> {
 public:
  Tuple() = default;
  Tuple(A first, B second, C third) : _first(std::move(first)), _second(std::move(second)), _third(std::move(third)) {}
  CO_TUPLE_FIELD(A, First, X, _first)
  CO_TUPLE_FIELD(B, Second, Y, _second)
  CO_TUPLE_FIELD(C, Third, Z, _third)

 private:
  A _first{};
  B _second{};
  C _third{};
};

template <class A, class B, class C, class D>
class Tuple<A, B, C, D> {
 public:
  Tuple() = default;
  Tuple(A first, B second, C third, D fourth)
      : _first(std::move(first)), _second(std::move(second)), _third(std::move(third)), _fourth(std::move(fourth)) {}
  CO_TUPLE_FIELD(A, First, X, _first)
  CO_TUPLE_FIELD(B, Second, Y, _second)
  CO_TUPLE_FIELD(C, Third, Z, _third)
  CO_TUPLE_FIELD(D, Fourth, W, _fourth)

 private:
  A _first{};
  B _second{};
  C _third{};
  D _fourth{};
};
#undef CO_TUPLE_FIELD
