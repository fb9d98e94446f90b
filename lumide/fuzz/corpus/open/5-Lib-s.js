function one() {}
class K { two() {} }
