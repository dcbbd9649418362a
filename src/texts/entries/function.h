// A function typed as f(x) (Function…, the script's function command): why its text is
// refused, and why its nodes are not set. {position} counts characters from 1.
SPLINEPAD_TEXT(ExpressionEmpty, "the expression is empty: type f(x), such as 1/(1+x^2)")
SPLINEPAD_TEXT(ExpressionTooLong, "the expression is longer than {limit} characters")
SPLINEPAD_TEXT(ExpressionTooDeep, "at character {position}: the expression nests deeper than {limit} levels")
SPLINEPAD_TEXT(ExpressionExpectedOperand,
               "at character {position}: expected a number, x, pi, e, a function such as sin( or an opening "
               "parenthesis")
SPLINEPAD_TEXT(ExpressionExpectedOperator,
               "at character {position}: expected an operator (+ - * / ^), a closing parenthesis or the end")
SPLINEPAD_TEXT(ExpressionExpectedClosing, "at character {position}: expected a closing parenthesis")
SPLINEPAD_TEXT(ExpressionExpectedOpening, "at character {position}: expected an opening parenthesis after {name}")
SPLINEPAD_TEXT(ExpressionUnknownName,
               "at character {position}: unknown name \"{name}\" (known: x, pi, e, sin, cos, tan, exp, log, sqrt, abs)")
SPLINEPAD_TEXT(ExpressionNumberRange, "at character {position}: the number is out of range")
