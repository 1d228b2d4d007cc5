// MemberPointer<Class, T>: the type "pointer to the T member of Class" that the dispatch
// tables use to name one field of a struct per row (for example
// MemberPointer<TarvikVariant, TarvikTailHandler> for a variant's handler of a group).
//
// Why an alias: clang-format 14 lays out the declaration `T Class::*name` as written and
// clang-format 19 as `T Class::* name`, so no spelling of it passes the format check with
// both; the alias (`T Class::*` with no name after it) they lay out alike. Declare such
// members through it.
#pragma once

template <typename Class, typename T> using MemberPointer = T Class::*;
