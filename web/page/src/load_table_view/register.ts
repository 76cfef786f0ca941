// The coloured grids of the load tables, with their chart, in place of the plain tables.
import { setTableView } from '../extensions';
import { LoadTableGrids } from './load_table_grids';

setTableView(LoadTableGrids);
