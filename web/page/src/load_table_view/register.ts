// The coloured grids of the load tables, with their chart: the view the table calculation draws.
import { setTableView } from '../extensions';
import { LoadTableGrids } from './load_table_grids';

setTableView(LoadTableGrids);
